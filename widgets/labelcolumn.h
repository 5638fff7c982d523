#pragma once

#include <QWidget>

// A column of child widgets, such as word-wrapped labels, laid out by hand
// one under the other at the column's full width, over a background of its
// own. A child's new text lays out the column alone: the column asks the
// layouts above it for room only when its children need more height than
// ever before, and never gives height back. In a layout, a label whose text
// changes makes every layout up to the window lay out again, and a
// QTabWidget among them repaints itself whole; a column of labels that
// change at every mouse move keeps that to the column.
class LabelColumn : public QWidget {
    Q_OBJECT

public:
    explicit LabelColumn(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int Spacing = 6;
    static constexpr int MinimumWidth = 160;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    int heldHeight = 0;
};
