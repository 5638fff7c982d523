#include "widgets/statictextlabel.h"

#include "widgets/captionaccessible.h"
#include "widgets/stressedtextlayout.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {
// A hover over the tree shows the 21 pairs of the reference person.
constexpr qsizetype MaxImages = 64;
constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

StaticTextLabel::StaticTextLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CaptionAccessible::install();
}

const StaticTextLabel::Drawn &StaticTextLabel::drawn(const QString &text) const
{
    auto it = images.constFind(text);
    if (it != images.cend())
        return *it;
    if (images.size() >= MaxImages)
        images.clear();
    const QRect box = contentsRect();
    const StressedTextLayout layout(text, font(), this, box.width(), Flags);
    Drawn d;
    d.height = int(std::ceil(layout.height()));
    // As high as the lines, whatever the label's height: a label laid out
    // to its text's height changes height with the text, not its width.
    const QSize size(box.width(), d.height);
    // A label laid out to no width yet shows nothing; it draws when it has
    // one, the cache being dropped when the width changes.
    if (size.isEmpty())
        return *images.insert(text, d);
    const qreal ratio = devicePixelRatioF();
    d.image = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    d.image.setDevicePixelRatio(ratio);
    d.image.fill(Qt::transparent);
    {
        QPainter painter(&d.image);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        layout.draw(&painter, QRect(QPoint(), size));
    }
    return *images.insert(text, d);
}

int StaticTextLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return QLabel::heightForWidth(width);
    const QMargins m = contentsMargins();
    const int textWidth = width - m.left() - m.right();
    const int height = textWidth == contentsRect().width()
        ? drawn(text()).height
        : int(std::ceil(StressedTextLayout(text(), font(), this, textWidth, Flags).height()));
    return height + m.top() + m.bottom();
}

void StaticTextLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QImage &image = drawn(text()).image;
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image);
}

void StaticTextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        images.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void StaticTextLabel::resizeEvent(QResizeEvent *event)
{
    if (event->size().width() != event->oldSize().width())
        images.clear();
    QLabel::resizeEvent(event);
}
