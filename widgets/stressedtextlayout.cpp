#include "widgets/stressedtextlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr QChar StressMark(0x0301);

QString withLineSeparators(QString text)
{
    // A text layout breaks lines only at the Unicode line separator.
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

} // namespace

StressedTextLayout::StressedTextLayout(
    const QString &text, const QFont &font, const QPaintDevice *device, int width, int flags)
    : flags(flags)
{
    QTextLayout layout(withLineSeparators(text), font, device);
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    // A format of its own puts each mark into a run of its own, so it is
    // shaped without its vowel. The format changes nothing that shows.
    const QString &lines = layout.text();
    QList<QTextLayout::FormatRange> marks;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i] == StressMark) {
            QTextLayout::FormatRange range;
            range.start = int(i);
            range.length = 1;
            range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            range.format.setFontLetterSpacing(0);
            marks << range;
        }
    layout.setFormats(marks);
    const qreal leading = qMax<qreal>(0, QFontMetricsF(font, device).leading());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (textHeight > 0)
            textHeight += leading;
        line.setPosition(QPointF(0, textHeight));
        textHeight += line.height();
    }
    layout.endLayout();
    glyphs = layout.glyphRuns();
}

void StressedTextLayout::draw(QPainter *painter, const QRect &rect) const
{
    qreal top = rect.top();
    if (flags & Qt::AlignBottom)
        top = rect.bottom() + 1 - textHeight;
    else if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - textHeight) / 2;
    painter->save();
    if (!(flags & Qt::TextDontClip))
        painter->setClipRect(rect, Qt::IntersectClip);
    const QPointF origin(rect.left(), top);
    for (const QGlyphRun &run : glyphs)
        painter->drawGlyphRun(origin, run);
    painter->restore();
}
