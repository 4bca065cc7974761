#pragma once
// The main window on a screen of any size: as large as its pages want where the screen has room,
// smaller where it has not (the pages then scroll), and wholly on the screen, even when a stored
// position lies on a screen that is gone or was larger.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The client size: wanted, made smaller in each direction where available cannot hold it with
// the frame around it. Made smaller in one direction, it is wider (or taller) in the other by
// scrollBar where the screen has room, so that the pages' scroll bar does not take it away.
QSize FitClientSize(QSize wanted, QSize available, QMargins frame, int scrollBar);

// The frame moved, never resized, so that it lies inside available; where it is larger than
// available, its top-left corner does (the title bar stays in reach).
QRect BringOnScreen(QRect frame, QRect available);

// Gives window at most wanted as its client size and moves it onto the screen that holds the
// most of it (the primary screen when none does). Before the window manager has framed the
// window, a frame of allowance is assumed.
void FitWindowOnScreen(QWidget& window, QSize wanted, QMargins allowance);
