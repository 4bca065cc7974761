/*
 * Copies the counts of a finished run into a record that stays readable after the job has emptied
 * its results. The CountsOf functions flatten the results into plain values, and KeepSetRun and
 * KeepChallengerRun store them. Writers and CopyLastRun take the same job lock, so a reader gets a
 * complete record. Results without a lastRun keep nothing.
 */
#include "simulation/LastRunResults.h"

#include "jobs/CWorkData.h"
#include "simulation/ChallengerResults.h"
#include "simulation/SetSimResults.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

// One step of the weekly curve is thus 1/200 of all wins, or half a percent.
constexpr int kWeeklyPoints = 200;

StreakSummary SummaryOf(const ValueStats& list) {
    return StreakSummary{list.max, list.Average()};
}

// The settings come from the results object here, whereas the challenger version below takes them
// from the job's values.
SetRunCounts CountsOf(const SetSimResults& r, uint32_t seed) {
    SetRunCounts counts;
    counts.winRate = r.winRate;
    counts.firstTo = r.firstTo;
    counts.handicapMode = r.handicapMode;
    counts.handicapAmount = r.handicapAmount;
    counts.gamesWon = r.lists[ValueGamesWon].sum;
    counts.gamesLost = r.lists[ValueGamesLost].sum;
    counts.matchesWon = r.lists[ValueMatchesWon].sum;
    counts.matchesLost = r.lists[ValueMatchesLost].sum;
    counts.sweepsWon = r.lists[ValueSweepsWon].sum;
    counts.sweepsLost = r.lists[ValueSweepsLost].sum;
    counts.matchesPerSet = r.matchesPerSet;
    counts.sets = r.sets;
    counts.seed = seed;
    counts.gameWinStreak = SummaryOf(r.lists[ValueLongestGameWinStreak]);
    counts.gameLossStreak = SummaryOf(r.lists[ValueLongestGameLossStreak]);
    counts.matchWinStreak = SummaryOf(r.lists[ValueLongestMatchWinStreak]);
    counts.matchLossStreak = SummaryOf(r.lists[ValueLongestMatchLossStreak]);
    return counts;
}

ChallengerRunCounts CountsOf(const ChallengerResults& r, const JobSnapshot& values, uint32_t seed) {
    ChallengerRunCounts counts;
    counts.winRate = values.winRate;
    counts.firstTo = values.firstTo;
    counts.challengesPerWeek = values.challengesPerWeek;
    counts.weeks = values.weeks;
    // This is the number of worlds merged; the number asked for is kept apart in worldsAsked.
    counts.worlds = r.WorldsMerged();
    counts.worldsWon = r.WorldsWon();
    counts.challengesMade = r.ChallengesMade();
    counts.challengesLost = r.ChallengesLost();
    counts.weekly = WeeklyShares(r.WinsByWeek(), values.weeks, kWeeklyPoints);
    counts.worldsAsked = values.parallelWorlds;
    counts.name = values.challengerName;
    counts.seed = seed;
    counts.gamesWon = r.GamesWon();
    counts.gamesLost = r.GamesLost();
    counts.firstWinWeek = r.FirstWinWeek();
    counts.lastWinWeek = r.LastWinWeek();
    counts.minWinningChallenge = r.MinWinningChallenge();
    counts.maxWinningChallenge = r.MaxWinningChallenge();
    counts.averageWinningChallenge = r.AverageWinningChallenge();
    // WeeklyPercentLines divides by the number of worlds, so a value below 1 is raised to 1 first.
    counts.weeklyLines =
        WeeklyPercentLines(r, static_cast<uint64_t>(std::max(values.parallelWorlds, 1)));
    return counts;
}

} // namespace

// Thins the histogram to a running total of wins with a bounded number of points. The total is cut
// into maxPoints equal steps, and a week gets a point when it reaches a step not yet passed. The
// first and last winning weeks get one in any case, and the curve is drawn on to lastWeek.
std::vector<WeekShare> WeeklyShares(const std::map<int32_t, uint64_t>& winsByWeek, int64_t lastWeek,
                                    int maxPoints) {
    uint64_t total = 0;
    for (const auto& entry : winsByWeek) {
        total += entry.second;
    }
    const uint64_t parts = maxPoints > 0 ? static_cast<uint64_t>(maxPoints) : 1;
    std::vector<WeekShare> shares;
    uint64_t wonSoFar = 0;
    uint64_t nextPart = 0; // index of the next 1/parts step to pass
    for (auto it = winsByWeek.begin(); it != winsByWeek.end(); ++it) {
        wonSoFar += it->second;
        // wonSoFar x parts / total, without overflow for any count of worlds.
        const auto passed = static_cast<uint64_t>(static_cast<long double>(wonSoFar) * parts /
                                                  static_cast<long double>(total));
        const bool edge = it == winsByWeek.begin() || std::next(it) == winsByWeek.end();
        // With 4 parts and 10, 10, 10 and 70 wins in weeks 1 to 4, the sums 10, 20, 30 and 100
        // pass steps 0, 0, 1 and 4. Week 2 is dropped, as step 0 was already used; the others
        // stay.
        if (edge || passed >= nextPart) {
            shares.push_back({it->first, wonSoFar});
            nextPart = passed + 1;
        }
    }
    // Without wins this gives the single point of lastWeek and 0; otherwise it extends the curve
    // flat from the last win.
    if (shares.empty() || shares.back().week < lastWeek) {
        shares.push_back({lastWeek, wonSoFar});
    }
    return shares;
}

void KeepSetRun(CWorkData& job, const SetSimResults& results, uint32_t seed) {
    if (!results.lastRun) {
        return;
    }
    // Built before the lock is taken, which keeps the lock short; the results must no longer be
    // changing by then.
    const SetRunCounts counts = CountsOf(results, seed);
    std::lock_guard lock(job.jobLock);
    // While a sweep point is running, each run adds an entry to the list; a single run replaces
    // the one before it.
    if (results.pointRunning.load()) {
        results.lastRun->sweepPoints.push_back(counts);
    } else {
        results.lastRun->setRun = counts;
    }
}

void KeepChallengerRun(CWorkData& job, const ChallengerResults& results, uint32_t seed) {
    if (!results.lastRun) {
        return;
    }
    ChallengerRunCounts counts = CountsOf(results, job.values, seed);
    std::lock_guard lock(job.jobLock);
    results.lastRun->challengerRun = std::move(counts);
}

// Has to run before the first point of a sweep, since KeepSetRun only appends and the points of
// the last sweep would otherwise stay in front.
void BeginSweepRecord(CWorkData& job, const SetSimResults& results) {
    if (!results.lastRun) {
        return;
    }
    std::lock_guard lock(job.jobLock);
    results.lastRun->sweepPoints.clear();
}

LastRunResults CopyLastRun(CWorkData& job, const LastRunResults& record) {
    std::lock_guard lock(job.jobLock);
    // The copy is made while the lock is still held, because the return value is built before the
    // guard is destroyed.
    return record;
}
