#include "widgets/statictextlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace {
// The relations page shows at most 462 pairs' texts.
constexpr qsizetype MaxLayouts = 1024;
} // namespace

StaticTextLabel::StaticTextLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

const QStaticText &StaticTextLabel::layoutOf(const QString &text)
{
    auto it = layouts.constFind(text);
    if (it != layouts.cend())
        return *it;
    if (layouts.size() >= MaxLayouts)
        layouts.clear();
    // A static text breaks lines only at the Unicode line separator.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QStaticText layout(lines);
    layout.setTextFormat(Qt::PlainText);
    layout.setTextWidth(contentsRect().width());
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.prepare(QTransform(), font());
    return *layouts.insert(text, layout);
}

void StaticTextLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawStaticText(contentsRect().topLeft(), layoutOf(text()));
}

void StaticTextLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layouts.clear();
    QLabel::changeEvent(event);
}

void StaticTextLabel::resizeEvent(QResizeEvent *event)
{
    layouts.clear();
    QLabel::resizeEvent(event);
}
