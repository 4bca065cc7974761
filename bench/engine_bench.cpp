// Throughput of the reference engine and the fast lane kernels on the same seed and lanes, in one
// run: games per second, their ratios and whether the results were identical. One-thread figures
// count the processor time of the run, so other programs on a shared machine do not distort them;
// the two-thread figure counts wall time. QUORVANE_ENGINE picks the fast engine (default: the
// best the processor runs).
#include "jobs/CWorkData.h"
#include "jobs/ProgressGate.h"
#include "simulation/ChallengerResults.h"
#include "simulation/RandomSource.h"
#include "simulation/SetSimResults.h"
#include "simulation/fast/EngineChoice.h"
#include "simulation/fast/SetLaneShare.h"
#include "simulation/fast/WorldLaneShare.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kSeed = 20261215;

struct SetBenchCase {
    const char* name;
    int rate;
    int firstTo;
    int handicapMode;
    int handicapAmount;
    int matchesPerSet;
    int sets;
};

struct Timed {
    double seconds = 0;
    uint64_t games = 0;

    double GamesPerSecond() const { return static_cast<double>(games) / seconds; }
};

struct Comparison {
    double ratio;
    bool identical;
};

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Runs `play` (which returns the games it played) until it has used at least minSeconds of
// processor time, at least once.
Timed TimeRepeated(const std::function<uint64_t()>& play, double minSeconds) {
    Timed timed;
    const double start = ProcessorSeconds();
    do {
        timed.games += play();
        timed.seconds = ProcessorSeconds() - start;
    } while (timed.seconds < minSeconds);
    return timed;
}

SetSimParams MakeSetParams(const SetBenchCase& c) {
    SetSimParams params;
    params.rate = c.rate;
    params.firstTo = c.firstTo;
    params.matchesPerSet = c.matchesPerSet;
    ApplyHandicap(params, c.handicapMode, c.handicapAmount);
    return params;
}

uint64_t GamesIn(const SetSimResults& results) {
    return results.lists[ValueGamesWon].sum + results.lists[ValueGamesLost].sum;
}

bool SameResults(const SetSimResults& a, const SetSimResults& b) {
    for (int i = 0; i < SetValueCount; ++i) {
        if (a.lists[i].count != b.lists[i].count || a.lists[i].sum != b.lists[i].sum ||
            a.lists[i].max != b.lists[i].max) {
            return false;
        }
    }
    return true;
}

bool SameResults(const ChallengerResults& a, const ChallengerResults& b) {
    return a.WorldsMerged() == b.WorldsMerged() && a.WorldsWon() == b.WorldsWon() &&
           a.ChallengesMade() == b.ChallengesMade() && a.ChallengesLost() == b.ChallengesLost() &&
           a.GamesWon() == b.GamesWon() && a.GamesLost() == b.GamesLost() &&
           a.MinWinningChallenge() == b.MinWinningChallenge() &&
           a.MaxWinningChallenge() == b.MaxWinningChallenge() &&
           a.AverageWinningChallenge() == b.AverageWinningChallenge() &&
           a.WinsByWeek() == b.WinsByWeek();
}

Comparison Report(const char* kind, const char* name, const Timed& slow, const Timed& quick,
                  fast::EngineKind engine, bool identical) {
    const double ratio = quick.GamesPerSecond() / slow.GamesPerSecond();
    std::printf("%-10s %-52s reference %6.3f, %s %6.3f G games/s: %5.1fx, identical %s\n", kind,
                name, slow.GamesPerSecond() / 1e9, fast::EngineName(engine),
                quick.GamesPerSecond() / 1e9, ratio, identical ? "yes" : "no");
    return {ratio, identical};
}

Comparison CompareSetEngines(const SetBenchCase& c, fast::EngineKind engine) {
    const SetSimParams params = MakeSetParams(c);
    SetSimResults reference;
    SetSimResults quick;
    const auto play = [&](SetSimResults& results, fast::EngineKind kind) {
        results.Clear();
        fast::PlaySetShareOnLanes(params, kSeed, c.sets, results, kind);
        return GamesIn(results);
    };
    const Timed slow =
        TimeRepeated([&] { return play(reference, fast::EngineKind::Reference); }, 0);
    const Timed fastTimed = TimeRepeated([&] { return play(quick, engine); }, slow.seconds);
    return Report("set", c.name, slow, fastTimed, engine, SameResults(reference, quick));
}

Comparison CompareChallengerEngines(fast::EngineKind engine) {
    ChallengeParams params;
    params.rate = 3300;
    params.firstTo = 10;
    params.challengesPerWeek = 7;
    params.weeks = 52;
    const int worlds = 200000;
    ChallengerResults reference;
    ChallengerResults quick;
    const auto play = [&](ChallengerResults& results, fast::EngineKind kind) {
        results.RemoveAll();
        fast::PlayWorldShareOnLanes(params, kSeed, worlds, results, kind);
        return results.GamesWon() + results.GamesLost();
    };
    const Timed slow =
        TimeRepeated([&] { return play(reference, fast::EngineKind::Reference); }, 0);
    const Timed fastTimed = TimeRepeated([&] { return play(quick, engine); }, slow.seconds);
    return Report("challenger", "33%, first to 10, 7 a week, 52 weeks, 200000 worlds", slow,
                  fastTimed, engine, SameResults(reference, quick));
}

struct ThreadRun {
    Timed wall;
    double processorSeconds = 0;
};

// The run split between `threads` workers as a job splits it, each merging under the job lock
// and passing its gate.
ThreadRun TimeThreads(const SetBenchCase& c, int threads, fast::EngineKind engine) {
    CWorkData job;
    SetSimResults shared;
    std::vector<std::thread> workers;
    const double processorStart = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int index = 0; index < threads; ++index) {
        workers.emplace_back([&, index] {
            ProgressGate gate;
            InitGate(gate, false, job.clock->Tick(), c.sets / threads);
            SetSimParams params = MakeSetParams(c);
            params.job = &job;
            params.gate = &gate;
            fast::PlaySetShareOnLanes(params, MixSeedWithIndex(kSeed, index), c.sets / threads,
                                      shared, engine);
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {{elapsed.count(), GamesIn(shared)}, ProcessorSeconds() - processorStart};
}

ThreadRun Faster(const ThreadRun& a, const ThreadRun& b) {
    return a.wall.seconds <= b.wall.seconds ? a : b;
}

// The wall-time ratio, which needs two idle cores to show, and the processor-time one: two
// threads that each keep their one-thread speed per processor second give 2.00x on two cores.
// One and two threads take turns a few times and each keeps its fastest run: another program
// can only slow a run down, and on a shared machine one sample of each is mostly noise.
double CompareThreads(const SetBenchCase& c, fast::EngineKind engine) {
    constexpr int kRounds = 3;
    ThreadRun one = TimeThreads(c, 1, engine);
    ThreadRun two = TimeThreads(c, 2, engine);
    for (int round = 1; round < kRounds; ++round) {
        one = Faster(one, TimeThreads(c, 1, engine));
        two = Faster(two, TimeThreads(c, 2, engine));
    }
    const double ratio = two.wall.GamesPerSecond() / one.wall.GamesPerSecond();
    const double perProcessorSecond = (static_cast<double>(two.wall.games) / two.processorSeconds) /
                                      (static_cast<double>(one.wall.games) / one.processorSeconds);
    std::printf("%-10s %-52s %s on 1 thread %6.3f, on 2 threads %6.3f G games/s (wall, fastest "
                "of %d): %.2fx; by processor time %.2fx\n",
                "threads", c.name, fast::EngineName(engine), one.wall.GamesPerSecond() / 1e9,
                two.wall.GamesPerSecond() / 1e9, kRounds, ratio, 2 * perProcessorSecond);
    return ratio;
}

} // namespace

int main() {
    const fast::EngineKind engine = fast::ChosenEngine();
    const SetBenchCase defaults{
        "33%, first to 10, 200 matches, 20000 sets", 3300, 10, 0, 0, 200, 20000};
    const SetBenchCase others[] = {
        {"33%, first to 1, 200 matches, 200000 sets", 3300, 1, 0, 0, 200, 200000},
        {"33%, first to 500, 200 matches, 400 sets", 3300, 500, 0, 0, 200, 400},
        {"33%, first to 10 giving 3, 200 matches, 20000 sets", 3300, 10, 1, 3, 200, 20000},
    };
    const Comparison set = CompareSetEngines(defaults, engine);
    bool identical = set.identical;
    for (const SetBenchCase& c : others) {
        identical = CompareSetEngines(c, engine).identical && identical;
    }
    const Comparison challenger = CompareChallengerEngines(engine);
    identical = challenger.identical && identical;
    const SetBenchCase large{
        "33%, first to 10, 200 matches, 400000 sets", 3300, 10, 0, 0, 200, 400000};
    const double threads = CompareThreads(large, engine);
    std::printf("engine: set %.1fx, challenger %.1fx, two threads %.2fx, identical %s\n", set.ratio,
                challenger.ratio, threads, identical ? "yes" : "no");
    return identical ? 0 : 1;
}
