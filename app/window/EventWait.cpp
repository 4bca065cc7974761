#include "app/window/EventWait.h"

#include <QEventLoop>
#include <QTimer>

void WaitUntil(const std::function<bool()>& done, int pollMs) {
    if (done())
        return;
    // processEvents with a timeout returns at once when nothing is pending: a loop around it
    // would keep a processor busy for the whole wait. A timer wakes this loop instead.
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start();
    loop.exec();
}
