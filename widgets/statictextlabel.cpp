#include "widgets/statictextlabel.h"

#include "widgets/stressedtextlayout.h"

#include <QEvent>
#include <QPainter>

namespace {
// The relations page shows at most 462 pairs' texts.
constexpr qsizetype MaxLayouts = 1024;
constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

StaticTextLabel::StaticTextLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

StaticTextLabel::~StaticTextLabel() = default;

const StressedTextLayout &StaticTextLabel::layoutOf(const QString &text)
{
    auto it = layouts.constFind(text);
    if (it != layouts.cend())
        return **it;
    if (layouts.size() >= MaxLayouts)
        layouts.clear();
    auto layout = std::make_shared<const StressedTextLayout>(
        text, font(), this, contentsRect().width(), Flags);
    return **layouts.insert(text, std::move(layout));
}

void StaticTextLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layoutOf(text()).draw(&painter, contentsRect());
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
