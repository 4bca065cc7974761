#pragma once
// Work that would keep the GUI thread from its events, done on a thread of its own: one piece at
// a time, a newer piece replacing one that still waits, and each result applied on the GUI thread
// only while its piece is still the newest asked for. A piece never waits for the GUI thread (its
// result is posted, not sent), so the GUI thread may wait for the piece in progress when the
// worker is destroyed.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class BackgroundWorker : public QObject {
public:
    // What a piece hands back, run on the GUI thread.
    using Apply = std::function<void()>;
    // Turns true once the piece is no longer the newest (or the worker is going): long work may
    // stop early, as its result would not be applied anyway.
    using Stale = std::function<bool()>;
    using Work = std::function<Apply(const Stale& stale)>;

    explicit BackgroundWorker(QObject* parent = nullptr);
    ~BackgroundWorker() override;

    // Asks for work; nothing asked before is applied any more. GUI thread only.
    void Post(Work work);
    // Nothing asked so far is applied. GUI thread only.
    void Drop();
    // Every piece asked for has been applied or dropped.
    bool IsIdle() const { return settled == asked; }

private:
    void Loop();
    void Deliver(uint64_t generation, const Apply& apply);

    std::mutex mutex;
    std::condition_variable wake;
    Work waiting; // guarded by mutex
    uint64_t waitingGeneration = 0;
    bool stopping = false;
    std::atomic<uint64_t> newest{0}; // the generation of the newest piece asked for or dropped
    uint64_t asked = 0;              // GUI thread: the same, as the GUI thread last set it
    uint64_t settled = 0;            // GUI thread: the newest generation applied or dropped
    std::thread thread;
};
