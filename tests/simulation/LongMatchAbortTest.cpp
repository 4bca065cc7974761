// An abort reaches a worker inside one match of a billion games or more, whatever the engine:
// the test asks for it from its own thread once the engine has passed its gate inside the match,
// and joins. Played to its end, such a share would take minutes, so a test that ends at all
// shows that the abort was seen inside the match.
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "jobs/ProgressGate.h"
#include "jobs/StartJob.h"
#include "platform/Clock.h"
#include "platform/Utf8.h"
#include "simulation/ChallengerResults.h"
#include "simulation/SetSimResults.h"
#include "simulation/SweepWorkers.h"
#include "simulation/fast/SetLaneShare.h"
#include "simulation/fast/WorldLaneShare.h"

#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using fast::EngineKind;

// A fake clock whose readers can be waited for: the gate reads the clock once on each pass.
class CReadsClock : public CFakeClock {
public:
    uint32_t Tick() override {
        {
            std::lock_guard lock(mutex);
            ++reads;
        }
        readsChanged.notify_all();
        return CFakeClock::Tick();
    }

    int Reads() {
        std::lock_guard lock(mutex);
        return reads;
    }

    void WaitForReads(int count) {
        std::unique_lock lock(mutex);
        readsChanged.wait(lock, [&] { return reads >= count; });
    }

private:
    std::mutex mutex;
    std::condition_variable readsChanged;
    int reads = 0;
};

// Runs play on a thread of its own, asks for the abort once the gate has been passed twice (for
// the kernels the first pass comes before their first block of games, for the reference engine
// inside the match), and returns what play returned.
int PlayAndAbort(CWorkData& job, CReadsClock& clock, const std::function<int()>& play) {
    int result = -1;
    const int readsBefore = clock.Reads();
    std::thread worker([&] { result = play(); });
    clock.WaitForReads(readsBefore + 2);
    RequestAbort(job);
    worker.join();
    return result;
}

struct LongMatch {
    int firstTo;
    int share; // sets or worlds, each one match
};

// Beyond the lanes' 32-bit counts (the reference engine plays it whatever the engine asked), and
// within them (the kernels play it).
const LongMatch kLongMatches[] = {{2147483647, 16}, {1000000000, 1600}};

const EngineKind kEngines[] = {EngineKind::Reference, EngineKind::Portable, EngineKind::Avx2,
                               EngineKind::Avx512};

// Plays a share of a long match's units on an engine, passing the gate; the result of the share,
// and in merged the units it merged.
using PlayShare = int (*)(CWorkData& job, ProgressGate& gate, const LongMatch& m, EngineKind engine,
                          uint64_t& merged);

int PlaySetShare(CWorkData& job, ProgressGate& gate, const LongMatch& m, EngineKind engine,
                 uint64_t& merged) {
    SetSimParams params;
    params.job = &job;
    params.gate = &gate;
    params.rate = 5000;
    params.firstTo = m.firstTo;
    SetSimResults results;
    const int result = fast::PlaySetShareOnLanes(params, 1, m.share, results, engine);
    merged = results.lists[0].count;
    return result;
}

int PlayWorldShare(CWorkData& job, ProgressGate& gate, const LongMatch& m, EngineKind engine,
                   uint64_t& merged) {
    ChallengeParams params;
    params.job = &job;
    params.gate = &gate;
    params.rate = 5000;
    params.firstTo = m.firstTo;
    ChallengerResults results;
    const int result = fast::PlayWorldShareOnLanes(params, 1, m.share, results, engine);
    merged = results.WorldsMerged();
    return result;
}

class LongMatchAbortTest : public testing::TestWithParam<EngineKind> {
protected:
    void SetUp() override {
        if (!fast::EngineSupported(GetParam())) {
            GTEST_SKIP() << fast::EngineName(GetParam()) << " is not supported here";
        }
        job.clock = &clock;
    }

    CReadsClock clock;
    CWorkData job;
    ProgressGate gate;
};

TEST_P(LongMatchAbortTest, SetAndWorldSharesStopInsideTheMatch) {
    for (const PlayShare play : {PlaySetShare, PlayWorldShare}) {
        for (const LongMatch& m : kLongMatches) {
            SCOPED_TRACE(testing::Message() << (play == PlaySetShare ? "sets" : "worlds")
                                            << ", first to " << m.firstTo);
            job.abortRequested = 0;
            InitGate(gate, false, 0, m.share);
            uint64_t merged = 0;
            EXPECT_EQ(
                PlayAndAbort(job, clock, [&] { return play(job, gate, m, GetParam(), merged); }),
                0);
            EXPECT_EQ(merged, 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LongMatchAbortTest, testing::ValuesIn(kEngines),
                         [](const testing::TestParamInfo<EngineKind>& info) {
                             return std::string(fast::EngineName(info.param));
                         });

// Says when a point of the sweep has started: from then on, the point's first look at the abort
// flag is inside its match.
class PointStartPane : public CMemoryLogPane {
public:
    void WaitForPointStart() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started; });
    }

protected:
    void OnTextChanged(const std::u16string& text) override {
        if (text.find(u"はじめるよー！") != std::u16string::npos) {
            std::lock_guard lock(mutex);
            started = true;
            changed.notify_all();
        }
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
};

// The sweep's points run as set simulations: the largest first-to a list can name ends the sweep
// as aborted while its first point is in its first match.
TEST(LongMatchSweepTest, AbortEndsTheSweepInsideItsFirstMatch) {
    CFakeClock clock;
    PointStartPane pane;
    SetSimResults results;
    CWorkData job;
    job.clock = &clock;
    job.hasFixedSeed = true;
    JobSnapshot values;
    values.sets = 1;
    values.matchesPerSet = 1;
    values.sweepFrom = values.sweepTo = 50;
    values.firstToList = u"2147483647";
    ASSERT_EQ(StartJob(job, values, &pane, SweepWorkers(results)), 0);
    pane.WaitForPointStart();
    RequestAbort(job);
    job.workers.WaitForAll();
    const std::string log = Utf16ToUtf8(pane.GetAllText());
    EXPECT_NE(log.find("∩（＞ヮ＜）q＜連続処理も中止したよー！"), std::string::npos) << log;
    EXPECT_EQ(log.find("1本の勝率は"), std::string::npos) << log;
}

} // namespace
