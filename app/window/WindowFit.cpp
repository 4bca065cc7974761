/*
 * Fits a window's client size to a screen and moves its frame into the screen's available area.
 * FitWindowOnScreen measures the frame, picks the screen from the framed rectangle, then uses
 * FitClientSize and BringOnScreen in turn. The size has to come first, because the corner that
 * fits depends on it.
 */
#include "app/window/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

QScreen* ScreenHoldingMostOf(const QRect& frame) {
    QScreen* best = QGuiApplication::primaryScreen();
    long long bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(frame);
        const long long area = static_cast<long long>(common.width()) * common.height();
        // Strictly larger, so a frame that overlaps no screen (area 0 throughout) keeps the
        // primary one, which is null when there is no screen.
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

QMargins FrameOf(const QWidget& window, QMargins allowance) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Equal rectangles mean there is no frame to measure, and the margins below would all be 0.
    if (frame == client)
        return allowance;
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

int Within(int start, int length, int low, int room) {
    // The lower bound is applied last and wins when length exceeds room: start 50, length 1200,
    // low 0, room 1000 gives min(50, -200), then 0.
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

QSize FitClientSize(QSize wanted, QSize available, QMargins frame, int scrollBar) {
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    // With room for 1000x700 and a scrollBar of 15, a wanted 800x1000 becomes 815x700.
    const int wantedWidth = wanted.width() + (wanted.height() > height ? scrollBar : 0);
    const int wantedHeight = wanted.height() + (wanted.width() > width ? scrollBar : 0);
    return QSize(std::min(wantedWidth, width), std::min(wantedHeight, height));
}

QRect BringOnScreen(QRect frame, QRect available) {
    frame.moveTo(Within(frame.left(), frame.width(), available.left(), available.width()),
                 Within(frame.top(), frame.height(), available.top(), available.height()));
    return frame;
}

void FitWindowOnScreen(QWidget& window, QSize wanted, QMargins allowance) {
    const QMargins frame = FrameOf(window, allowance);
    // A window's position is that of its frame, framed or not yet.
    const QRect placed(window.pos(), window.size().grownBy(frame));
    QScreen* screen = ScreenHoldingMostOf(placed);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize client = FitClientSize(wanted, available.size(), frame, scrollBar);
    if (client != window.size())
        window.resize(client);
    const QRect frameRect(placed.topLeft(), client.grownBy(frame));
    const QPoint corner = BringOnScreen(frameRect, available).topLeft();
    if (corner != placed.topLeft())
        window.move(corner);
}
