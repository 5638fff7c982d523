#pragma once

#include <QProxyStyle>

// Draws text with stress marks so that each mark sits over its vowel. Some
// fonts place a combining acute far above a Cyrillic vowel when the two are
// shaped together (DejaVu Sans, the window's face on Linux, puts it more
// than a line above); shaped on its own, the mark keeps the place its font
// drew it in, over the letter before it. Text without a mark is drawn as the
// base style draws it. Set on the controls that show stressed terms.
class StressStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The one instance the program's controls share.
    static StressStyle *instance();

    // As QPainter::drawText(rect, flags, text), each stress mark shaped
    // apart from its vowel.
    static void drawText(QPainter *painter, const QRect &rect, int flags, const QString &text);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
        bool enabled, const QString &text,
        QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
