// Throughput of the reference engine and the fast lane kernels on the same seed and lanes, in one
// run: games per second, their ratios and whether the results were identical. One-thread figures
// count the processor time of the run, so other programs on a shared machine do not distort them;
// the two-thread figure counts wall time. QUORVANE_ENGINE picks the fast engine (default: the
// best the processor runs); the AVX2 kernels, which most processors run, are measured beside it
// and summed up on the last line.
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

void Report(const char* kind, const char* name, const Timed& slow, const Timed& quick,
            fast::EngineKind engine, const Comparison& comparison) {
    std::printf("%-10s %-52s reference %6.3f, %s %6.3f G games/s: %5.1fx, identical %s\n", kind,
                name, slow.GamesPerSecond() / 1e9, fast::EngineName(engine),
                quick.GamesPerSecond() / 1e9, comparison.ratio,
                comparison.identical ? "yes" : "no");
}

// The reference engine is timed once, each fast engine for at least as long, and each compared
// with it.
template <typename Results, typename Play>
std::vector<Comparison> CompareEngines(const char* kind, const char* name,
                                       const std::vector<fast::EngineKind>& engines, Play play) {
    Results reference;
    const Timed slow =
        TimeRepeated([&] { return play(reference, fast::EngineKind::Reference); }, 0);
    std::vector<Comparison> comparisons;
    for (fast::EngineKind engine : engines) {
        Results quick;
        const Timed fastTimed = TimeRepeated([&] { return play(quick, engine); }, slow.seconds);
        const Comparison comparison{fastTimed.GamesPerSecond() / slow.GamesPerSecond(),
                                    SameResults(reference, quick)};
        Report(kind, name, slow, fastTimed, engine, comparison);
        comparisons.push_back(comparison);
    }
    return comparisons;
}

std::vector<Comparison> CompareSetEngines(const SetBenchCase& c,
                                          const std::vector<fast::EngineKind>& engines) {
    const SetSimParams params = MakeSetParams(c);
    return CompareEngines<SetSimResults>(
        "set", c.name, engines, [&](SetSimResults& results, fast::EngineKind kind) {
            results.Clear();
            fast::PlaySetShareOnLanes(params, kSeed, c.sets, results, kind);
            return GamesIn(results);
        });
}

std::vector<Comparison> CompareChallengerEngines(const std::vector<fast::EngineKind>& engines) {
    ChallengeParams params;
    params.rate = 3300;
    params.firstTo = 10;
    params.challengesPerWeek = 7;
    params.weeks = 52;
    const int worlds = 200000;
    return CompareEngines<ChallengerResults>(
        "challenger", "33%, first to 10, 7 a week, 52 weeks, 200000 worlds", engines,
        [&](ChallengerResults& results, fast::EngineKind kind) {
            results.RemoveAll();
            fast::PlayWorldShareOnLanes(params, kSeed, worlds, results, kind);
            return results.GamesWon() + results.GamesLost();
        });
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

// What one engine reached: the default set's and the challenger's ratios to the reference, the
// two-thread scaling, and whether every case gave the reference's results.
struct Summary {
    double set = 0;
    double challenger = 0;
    double threads = 0;
    bool identical = true;
};

void PrintSummary(const char* label, const Summary& s) {
    std::printf("%s: set %.1fx, challenger %.1fx, two threads %.2fx, identical %s\n", label, s.set,
                s.challenger, s.threads, s.identical ? "yes" : "no");
}

// Every case on every engine, one summary per engine.
std::vector<Summary> MeasureEngines(const std::vector<fast::EngineKind>& engines) {
    const SetBenchCase defaults{
        "33%, first to 10, 200 matches, 20000 sets", 3300, 10, 0, 0, 200, 20000};
    const SetBenchCase others[] = {
        {"33%, first to 1, 200 matches, 200000 sets", 3300, 1, 0, 0, 200, 200000},
        {"33%, first to 500, 200 matches, 400 sets", 3300, 500, 0, 0, 200, 400},
        {"33%, first to 10 giving 3, 200 matches, 20000 sets", 3300, 10, 1, 3, 200, 20000},
    };
    std::vector<Summary> summaries(engines.size());
    // Each engine's comparison goes into its summary: its ratio where the summary shows it.
    const auto addToSummaries = [&](const std::vector<Comparison>& comparisons,
                                    double Summary::*shownRatio) {
        for (size_t e = 0; e < engines.size(); ++e) {
            if (shownRatio != nullptr) {
                summaries[e].*shownRatio = comparisons[e].ratio;
            }
            summaries[e].identical = summaries[e].identical && comparisons[e].identical;
        }
    };
    addToSummaries(CompareSetEngines(defaults, engines), &Summary::set);
    for (const SetBenchCase& c : others) {
        addToSummaries(CompareSetEngines(c, engines), nullptr);
    }
    addToSummaries(CompareChallengerEngines(engines), &Summary::challenger);
    const SetBenchCase large{
        "33%, first to 10, 200 matches, 400000 sets", 3300, 10, 0, 0, 200, 400000};
    for (size_t e = 0; e < engines.size(); ++e) {
        summaries[e].threads = CompareThreads(large, engines[e]);
    }
    return summaries;
}

} // namespace

// The engine QUORVANE_ENGINE picks (default: the best the processor runs) and, on the same
// cases in the same run, the AVX2 kernels most processors run.
int main() {
    const fast::EngineKind chosen = fast::ChosenEngine();
    std::vector<fast::EngineKind> engines{chosen};
    const bool avx2Apart =
        chosen != fast::EngineKind::Avx2 && fast::EngineSupported(fast::EngineKind::Avx2);
    if (avx2Apart) {
        engines.push_back(fast::EngineKind::Avx2);
    }
    const std::vector<Summary> summaries = MeasureEngines(engines);
    PrintSummary("engine", summaries.front());
    if (avx2Apart || chosen == fast::EngineKind::Avx2) {
        PrintSummary("avx2", summaries.back());
    } else {
        std::printf("avx2: not run, the processor has no AVX2\n");
    }
    bool identical = true;
    for (const Summary& summary : summaries) {
        identical = identical && summary.identical;
    }
    return identical ? 0 : 1;
}
