/*
 * Calls ready from the event loop, through a read notifier or else a repeating timer. On the
 * timer, ready also runs when nothing has arrived, so it must cope with that.
 */
#include "app/window/LocalSocketWatcher.h"

#include "platform/LocalSocket.h"

#include <QSocketNotifier>
#include <QTimer>

LocalSocketWatcher::LocalSocketWatcher(int socket, std::function<void()> ready, QObject* parent)
    : QObject(parent), ready(std::move(ready)) {
    if (LocalSocketsAreWatchable()) {
        notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { this->ready(); });
        return;
    }
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { this->ready(); });
    timer->start(kLocalSocketAskMs);
}

void LocalSocketWatcher::Stop() {
    // The constructor made just one of the two.
    if (notifier != nullptr) {
        notifier->setEnabled(false);
    }
    if (timer != nullptr) {
        timer->stop();
    }
}
