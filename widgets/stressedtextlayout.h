#pragma once

#include <QTextLayout>

class QPainter;
class QPaintDevice;

// Text laid out as QPainter::drawText(rect, flags, text) lays it out (lines
// at '\n' and, with Qt::TextWordWrap, at the rect's width; horizontal and
// vertical alignment), except that each stress mark (U+0301) is shaped on
// its own: some fonts put a mark shaped together with a Cyrillic vowel far
// above it, shaped alone it keeps its place over the letter before it. Once
// laid out, the text draws again without being shaped again.
class StressedTextLayout {
public:
    StressedTextLayout(
        const QString &text, const QFont &font, QPaintDevice *device, int width, int flags);
    StressedTextLayout(const StressedTextLayout &) = delete;
    StressedTextLayout &operator=(const StressedTextLayout &) = delete;

    // Draws into rect, whose width should be the width laid out for.
    void draw(QPainter *painter, const QRect &rect) const;

private:
    QTextLayout layout;
    qreal height = 0;
    int flags;
};
