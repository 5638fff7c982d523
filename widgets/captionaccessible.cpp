#include "widgets/captionaccessible.h"

#include "widgets/captiontext.h"
#include "widgets/linklabel.h"
#include "widgets/statictextlabel.h"

#include <QLabel>

namespace {

QAccessibleInterface *labelFactory(const QString &key, QObject *object)
{
    // Only the exact classes: a subclass that registers its own interface
    // is asked with its own class name first.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (key == QLatin1String("LinkLabel"))
        return new CaptionAccessible(widget, QAccessible::Link);
    if (key == QLatin1String("AutoSizeLabel") || key == QLatin1String("ShadowLabel")
        || key == QLatin1String("StaticTextLabel"))
        return new CaptionAccessible(widget, QAccessible::StaticText);
    return nullptr;
}

} // namespace

CaptionAccessible::CaptionAccessible(QWidget *label, QAccessible::Role role)
    : QAccessibleWidget(label, role)
{
}

QString CaptionAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        if (!name.isEmpty())
            return name;
        if (auto *label = qobject_cast<QLabel *>(widget()))
            return captionPlainText(label->text());
    }
    // A label known by its name, such as "Объяснение", tells its text as
    // its description, without the stress marks a screen reader would spell.
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
        if (auto *label = qobject_cast<StaticTextLabel *>(widget()))
            return QString(label->text()).remove(QChar(0x0301));
    }
    if (t == QAccessible::Value) {
        if (auto *link = qobject_cast<LinkLabel *>(widget()))
            return link->href();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State CaptionAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (role() == QAccessible::Link)
        s.linked = true;
    return s;
}

QStringList CaptionAccessible::actionNames() const
{
    if (role() == QAccessible::Link && widget()->isEnabled())
        return { pressAction() };
    return QAccessibleWidget::actionNames();
}

void CaptionAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        if (auto *link = qobject_cast<LinkLabel *>(widget()); link && link->isEnabled())
            link->openLink();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void CaptionAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
