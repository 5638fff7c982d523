#include "widgets/labelcolumn.h"

#include <QEvent>

LabelColumn::LabelColumn(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize LabelColumn::sizeHint() const
{
    return QSize(MinimumWidth, heldHeight);
}

QSize LabelColumn::minimumSizeHint() const
{
    return sizeHint();
}

bool LabelColumn::event(QEvent *event)
{
    // A child's size hint changed (a new text): the column has no layout, so
    // the request stops here.
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return QWidget::event(event);
}

void LabelColumn::resizeEvent(QResizeEvent *)
{
    arrange();
}

void LabelColumn::arrange()
{
    int y = 0;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        const int height = child->hasHeightForWidth() ? child->heightForWidth(width())
                                                      : child->sizeHint().height();
        child->setGeometry(0, y, width(), height);
        y += height + Spacing;
    }
    y = qMax(0, y - Spacing);
    if (y > heldHeight) {
        heldHeight = y;
        updateGeometry();
    }
}
