// Throughput of the reference engine and the fast lane kernels on the same seed and lanes, one
// run printing games per second, their ratios and whether the results were identical.
// QUORVANE_ENGINE picks the fast engine (default: the best the processor runs).
#include "jobs/CWorkData.h"
#include "jobs/ProgressGate.h"
#include "simulation/RandomSource.h"
#include "simulation/SetSimResults.h"
#include "simulation/fast/EngineChoice.h"
#include "simulation/fast/SetLaneShare.h"

#include <chrono>
#include <cstdio>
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

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

SetSimParams MakeParams(const SetBenchCase& c) {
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

// One share on one thread; repeated until it has run at least minSeconds.
Timed TimeShare(const SetSimParams& params, int sets, fast::EngineKind engine,
                SetSimResults& results, double minSeconds) {
    Timed timed;
    const auto start = std::chrono::steady_clock::now();
    do {
        results.Clear();
        fast::PlaySetShareOnLanes(params, kSeed, sets, results, engine);
        timed.games += GamesIn(results);
        timed.seconds = SecondsSince(start);
    } while (timed.seconds < minSeconds);
    return timed;
}

// The run split between `threads` workers as a job splits it, each merging under the job lock
// and passing its gate.
Timed TimeThreads(const SetSimParams& base, int sets, int threads, fast::EngineKind engine) {
    CWorkData job;
    SetSimResults shared;
    std::vector<std::thread> workers;
    const auto start = std::chrono::steady_clock::now();
    for (int index = 0; index < threads; ++index) {
        workers.emplace_back([&, index] {
            ProgressGate gate;
            InitGate(gate, false, job.clock->Tick(), sets / threads);
            SetSimParams params = base;
            params.job = &job;
            params.gate = &gate;
            fast::PlaySetShareOnLanes(params, MixSeedWithIndex(kSeed, index), sets / threads,
                                      shared, engine);
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return {SecondsSince(start), GamesIn(shared)};
}

struct SetComparison {
    double ratio;
    bool identical;
};

SetComparison CompareSetEngines(const SetBenchCase& c, fast::EngineKind engine) {
    const SetSimParams params = MakeParams(c);
    SetSimResults reference;
    SetSimResults fastResults;
    const Timed slow = TimeShare(params, c.sets, fast::EngineKind::Reference, reference, 0);
    const Timed quick = TimeShare(params, c.sets, engine, fastResults, slow.seconds);
    const bool identical = SameResults(reference, fastResults);
    const double ratio = quick.GamesPerSecond() / slow.GamesPerSecond();
    std::printf("set %-38s reference %7.3f G games/s, %s %7.3f G games/s, %6.1fx, identical %s\n",
                c.name, slow.GamesPerSecond() / 1e9, fast::EngineName(engine),
                quick.GamesPerSecond() / 1e9, ratio, identical ? "yes" : "no");
    return {ratio, identical};
}

double CompareThreads(const SetBenchCase& c, fast::EngineKind engine) {
    const SetSimParams params = MakeParams(c);
    const Timed one = TimeThreads(params, c.sets, 1, engine);
    const Timed two = TimeThreads(params, c.sets, 2, engine);
    const double ratio = two.GamesPerSecond() / one.GamesPerSecond();
    std::printf("set %-38s %s on 1 thread %7.3f G games/s, on 2 threads %7.3f G games/s, %.2fx\n",
                c.name, fast::EngineName(engine), one.GamesPerSecond() / 1e9,
                two.GamesPerSecond() / 1e9, ratio);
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
    const SetComparison set = CompareSetEngines(defaults, engine);
    bool identical = set.identical;
    for (const SetBenchCase& c : others) {
        identical = CompareSetEngines(c, engine).identical && identical;
    }
    const SetBenchCase large{
        "33%, first to 10, 200 matches, 200000 sets", 3300, 10, 0, 0, 200, 200000};
    const double threads = CompareThreads(large, engine);
    std::printf("engine: set %.1fx, challenger n/a, two threads %.2fx, identical %s\n", set.ratio,
                threads, identical ? "yes" : "no");
    return identical ? 0 : 1;
}
