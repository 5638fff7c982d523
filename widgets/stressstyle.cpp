#include "widgets/stressstyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>

namespace {

constexpr QChar StressMark(0x0301);

} // namespace

StressStyle *StressStyle::instance()
{
    static QPointer<StressStyle> style;
    if (!style) {
        style = new StressStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void StressStyle::drawText(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    // Mnemonics are left to the painter; no stressed text has one.
    if (!text.contains(StressMark) || text.contains(u'&')) {
        painter->drawText(rect, flags, text);
        return;
    }
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, painter->font(), painter->device());
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    // A format of its own puts each mark into a run of its own, so it is
    // shaped without its vowel. The format changes nothing that shows.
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
    const qreal leading = qMax<qreal>(0, QFontMetricsF(painter->font()).leading());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        if (height > 0)
            height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = rect.top();
    if (flags & Qt::AlignBottom)
        top = rect.bottom() + 1 - height;
    else if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - height) / 2;
    painter->save();
    if (!(flags & Qt::TextDontClip))
        painter->setClipRect(rect, Qt::IntersectClip);
    layout.draw(painter, QPointF(rect.left(), top));
    painter->restore();
}

void StressStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
    const QPalette &palette, bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    if (!text.contains(StressMark)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    QPen saved;
    if (textRole != QPalette::NoRole) {
        saved = painter->pen();
        painter->setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, textRole));
    }
    drawText(painter, rect, flags, text);
    if (textRole != QPalette::NoRole)
        painter->setPen(saved);
}
