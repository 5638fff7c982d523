#include "widgets/statictextlabel.h"

#include "widgets/captionaccessible.h"
#include "widgets/stressedtextlayout.h"

#include <QEvent>
#include <QPainter>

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

const QImage &StaticTextLabel::imageOf(const QString &text)
{
    auto it = images.constFind(text);
    if (it != images.cend())
        return *it;
    if (images.size() >= MaxImages)
        images.clear();
    const QRect box = contentsRect();
    const StressedTextLayout layout(text, font(), this, box.width(), Flags);
    const QSize size(box.width(), qMin(box.height(), int(std::ceil(layout.height()))));
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        layout.draw(&painter, QRect(QPoint(), size));
    }
    return *images.insert(text, image);
}

void StaticTextLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), imageOf(text()));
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
    images.clear();
    QLabel::resizeEvent(event);
}
