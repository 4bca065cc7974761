#pragma once
// Starts worker threads and keeps track of them until they have returned. Workers started
// together form a group; a group's main worker can wait until the others have returned, so a
// job ends only when none of its workers can still touch its results.
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

class CClock;
class CWorkData;
class CWorkThread;

using WorkerEntry = std::function<void(CWorkThread&)>;

struct WorkerGroup {
    int running = 0;
    std::vector<std::thread> threads;
};

class CWorkerPool {
public:
    CWorkerPool() = default;
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;
    ~CWorkerPool();

    // Starts count workers, 1 ms apart: worker 0 runs mainEntry, the others extraEntry.
    // Returns how many were started; a thread that cannot be started, for whatever reason,
    // ends the series.
    int Launch(CWorkData& job, const WorkerEntry& mainEntry, const WorkerEntry& extraEntry,
               int count);
    // Returns when every worker of self's group other than self has returned.
    void AwaitOthers(const CWorkThread& self);
    // Returns when every worker ever started has returned, and joins them all.
    void WaitForAll();

private:
    // A new, empty group with room for count threads; null when memory ran out.
    WorkerGroup* AddGroup(int count);
    void RunWorker(CWorkData& job, WorkerGroup& group, const WorkerEntry& entry, int index);
    void JoinFinishedGroups();

    std::mutex mutex;
    std::condition_variable returned;
    std::list<WorkerGroup> groups;
};
