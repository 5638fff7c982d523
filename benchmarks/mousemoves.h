#pragma once

#include <QList>
#include <QPoint>
#include <QTest>
#include <QWindow>

// Sends mouse moves to a window as the window system would.
// QTest::mouseMove hands each move to QWindowSystemInterface and then
// processes the events it posted, the repaint included, so a stream of moves
// costs what the window does with each of them.
inline void sendMoves(QWindow *window, const QList<QPoint> &moves)
{
    for (const QPoint &p : moves)
        QTest::mouseMove(window, p);
}
