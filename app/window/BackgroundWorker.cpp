/*
 * Numbers each request from one counter; Loop runs the waiting piece with the mutex released, and
 * Deliver compares its number with asked on the GUI thread.
 */
#include "app/window/BackgroundWorker.h"

BackgroundWorker::BackgroundWorker(QObject* parent) : QObject(parent) {
    thread = std::thread([this] { Loop(); });
}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        waiting = nullptr;
        // Makes the running piece's stale check true, so join may return sooner.
        newest.fetch_add(1);
    }
    wake.notify_one();
    thread.join();
}

void BackgroundWorker::Post(Work work) {
    {
        std::lock_guard lock(mutex);
        asked = newest.fetch_add(1) + 1;
        waiting = std::move(work);
        waitingGeneration = asked;
    }
    wake.notify_one();
}

void BackgroundWorker::Drop() {
    std::lock_guard lock(mutex);
    // Equal values make IsIdle true at once, even while a dropped piece still runs.
    asked = settled = newest.fetch_add(1) + 1;
    waiting = nullptr;
}

void BackgroundWorker::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || waiting; });
        if (stopping)
            return;
        const Work work = std::move(waiting);
        // A moved-from std::function may still hold a target, which would wake the loop again.
        waiting = nullptr;
        const uint64_t generation = waitingGeneration;
        lock.unlock();
        const Apply apply = work([this, generation] { return newest.load() != generation; });
        QMetaObject::invokeMethod(
            this, [this, generation, apply] { Deliver(generation, apply); }, Qt::QueuedConnection);
        lock.lock();
    }
}

void BackgroundWorker::Deliver(uint64_t generation, const Apply& apply) {
    // After posts 1 and 2, result 1 is discarded here.
    if (generation != asked)
        return;
    settled = generation;
    if (apply)
        apply();
}
