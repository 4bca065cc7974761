#include "jobs/CWorkerPool.h"

#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "platform/Clock.h"

CWorkerPool::~CWorkerPool() {
    WaitForAll();
}

int CWorkerPool::Launch(CWorkData& job, const WorkerEntry& mainEntry, const WorkerEntry& extraEntry,
                        int count) {
    std::unique_lock lock(mutex);
    JoinFinishedGroups();
    WorkerGroup* group = AddGroup(count);
    if (group == nullptr) {
        return 0;
    }
    // Counted in advance: a quick main worker must not see its group empty while the rest of
    // the group is still being started.
    group->running = count;
    for (int index = 0; index < count; ++index) {
        if (index > 0) {
            lock.unlock();
            job.clock->Sleep(1);
            lock.lock();
        }
        const WorkerEntry& entry = index == 0 ? mainEntry : extraEntry;
        try {
            group->threads.emplace_back(
                [this, &job, group, entry, index] { RunWorker(job, *group, entry, index); });
        } catch (...) {
            // No thread, or no memory for the thread or the entry's copy: whatever the cause,
            // the workers not started must not be waited for.
            group->running -= count - index;
            returned.notify_all();
            return index;
        }
    }
    return count;
}

WorkerGroup* CWorkerPool::AddGroup(int count) {
    try {
        // Room for every thread first, so that starting one never has to grow the list.
        WorkerGroup group;
        group.threads.reserve(static_cast<size_t>(count));
        groups.push_back(std::move(group));
        return &groups.back();
    } catch (...) {
        return nullptr;
    }
}

void CWorkerPool::RunWorker(CWorkData& job, WorkerGroup& group, const WorkerEntry& entry,
                            int index) {
    {
        CWorkThread context(job, index, &group);
        entry(context);
    }
    std::lock_guard lock(mutex);
    --group.running;
    returned.notify_all();
}

void CWorkerPool::AwaitOthers(const CWorkThread& self) {
    if (self.group == nullptr) {
        return;
    }
    std::unique_lock lock(mutex);
    returned.wait(lock, [&] { return self.group->running <= 1; });
}

void CWorkerPool::WaitForAll() {
    std::unique_lock lock(mutex);
    auto anyRunning = [this] {
        for (const WorkerGroup& group : groups) {
            if (group.running > 0) {
                return true;
            }
        }
        return false;
    };
    returned.wait(lock, [&] { return !anyRunning(); });
    JoinFinishedGroups();
}

void CWorkerPool::JoinFinishedGroups() {
    for (auto it = groups.begin(); it != groups.end();) {
        if (it->running > 0) {
            ++it;
            continue;
        }
        // A finished group's threads are past their last use of the pool's lock or soon will
        // be; joining them here is short.
        for (std::thread& thread : it->threads) {
            thread.join();
        }
        it = groups.erase(it);
    }
}
