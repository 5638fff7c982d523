/*
 * Sends text holding a stress mark, and no '&', through StressedTextLayout, and leaves all other
 * text to the painter or the base style; drawItemText sets the palette pen for marked text first
 * and restores it after.
 */
#include "widgets/stressstyle.h"

#include "widgets/stressedtextlayout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

namespace {

// U+0301, the combining acute accent.
constexpr QChar StressMark(0x0301);

} // namespace

StressStyle *StressStyle::instance()
{
    // A QPointer goes null once the application deletes its child, so a later call builds a fresh
    // style instead of returning a dangling one.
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
    StressedTextLayout(text, painter->font(), painter->device(), rect.width(), flags)
        .draw(painter, rect);
}

void StressStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
    const QPalette &palette, bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    if (!text.contains(StressMark)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // With NoRole the painter's current pen draws the text, so nothing is saved or restored.
    QPen saved;
    if (textRole != QPalette::NoRole) {
        saved = painter->pen();
        painter->setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, textRole));
    }
    drawText(painter, rect, flags, text);
    if (textRole != QPalette::NoRole)
        painter->setPen(saved);
}
