#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>

// A word-wrapped plain-text label that draws each text once into an image
// and paints that image afterwards. A label that shows one of a few hundred
// texts and changes at every mouse move would otherwise shape, wrap and draw
// its glyphs again at every paint. Stress marks sit over their vowels (see
// StressedTextLayout). The text starts at the top left corner; it is what
// QLabel::text() says, so accessibility reads it as from any label.
class StaticTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit StaticTextLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QImage &imageOf(const QString &text);

    // The texts drawn for the current font, colours and width, each as high
    // as its lines; dropped when any of these changes, and when there are
    // more than a hover over the tree comes back to.
    QHash<QString, QImage> images;
};
