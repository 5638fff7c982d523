#pragma once

#include <QGlyphRun>
#include <QList>

class QFont;
class QPainter;
class QPaintDevice;
class QString;

// Text laid out as QPainter::drawText(rect, flags, text) lays it out (lines
// at '\n' and, with Qt::TextWordWrap, at the rect's width; horizontal and
// vertical alignment), except that each stress mark (U+0301) is shaped on
// its own: some fonts put a mark shaped together with a Cyrillic vowel far
// above it, shaped alone it keeps its place over the letter before it. Once
// laid out, the text is kept as its glyphs and their places, so it draws
// again without being shaped again.
class StressedTextLayout {
public:
    StressedTextLayout(
        const QString &text, const QFont &font, const QPaintDevice *device, int width, int flags);
    StressedTextLayout(const StressedTextLayout &) = delete;
    StressedTextLayout &operator=(const StressedTextLayout &) = delete;

    // The height of its lines.
    qreal height() const { return textHeight; }
    // Draws into rect, whose width should be the width laid out for.
    void draw(QPainter *painter, const QRect &rect) const;

private:
    QList<QGlyphRun> glyphs;
    qreal textHeight = 0;
    int flags;
};
