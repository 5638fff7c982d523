#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>

// A word-wrapped plain-text label that draws each text once into an image
// and paints that image afterwards. A label that shows one of a few hundred
// texts and changes at every mouse move would otherwise shape, wrap and draw
// its glyphs again at every paint. Stress marks sit over their vowels (see
// StressedTextLayout). The text starts at the top left corner, with no margin
// or indent; its height for the label's width comes from the same layout. It
// is what QLabel::text() says, so accessibility reads it as from any label.
class StaticTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit StaticTextLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Drawn {
        QImage image; // as high as the lines
        int height = 0;
    };
    const Drawn &drawn(const QString &text) const;

    // The texts drawn for the current font, colours and width; dropped when
    // any of these changes, and when there are more than a hover over a tree
    // comes back to.
    mutable QHash<QString, Drawn> images;
};
