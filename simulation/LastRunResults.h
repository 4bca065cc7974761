#pragma once
// What the last finished simulations leave behind for the window: the counts of the last set
// simulation, the points of the last sweep and the weekly shares of the last challenger run.
// The shared results of the set and challenger jobs point to it; their workers fill it under the
// job lock, and the window and the command line's JSON read a copy once the job has ended.
#include "simulation/ChallengeReport.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CWorkData;
class ChallengerResults;
class SetSimResults;

// A streak list of the set report: its largest entry (-1 while empty) and its mean.
struct StreakSummary {
    int64_t longest = -1;
    double average = 0;
};

// The counts of one set simulation (or one sweep point) and the inputs it ran with.
struct SetRunCounts {
    double winRate = 0; // percent, as entered
    int firstTo = 1;
    int handicapMode = 0;
    int handicapAmount = 0; // as played: at most N - 1
    uint64_t gamesWon = 0;
    uint64_t gamesLost = 0;
    uint64_t matchesWon = 0;
    uint64_t matchesLost = 0;
    uint64_t sweepsWon = 0;
    uint64_t sweepsLost = 0;
    int matchesPerSet = 0;
    int sets = 0;
    uint32_t seed = 0; // the state the main worker's generator started from
    StreakSummary gameWinStreak;
    StreakSummary gameLossStreak;
    StreakSummary matchWinStreak;
    StreakSummary matchLossStreak;

    uint64_t Matches() const { return matchesWon + matchesLost; }
};

// Worlds that had won by the end of week, counted from the first week.
struct WeekShare {
    int64_t week = 0;
    uint64_t worldsWon = 0;
};

struct ChallengerRunCounts {
    double winRate = 0;
    int firstTo = 1;
    int challengesPerWeek = 1;
    int weeks = 1;
    uint64_t worlds = 0; // merged
    uint64_t worldsWon = 0;
    uint64_t challengesMade = 0;
    uint64_t challengesLost = 0;
    // A bounded selection of weeks, in order (see WeeklyShares).
    std::vector<WeekShare> weekly;

    // The rest of the report's numbers.
    int worldsAsked = 0;
    std::u16string name;
    uint32_t seed = 0; // the state the main worker's generator started from
    uint64_t gamesWon = 0;
    uint64_t gamesLost = 0;
    int32_t firstWinWeek = -1;
    int32_t lastWinWeek = -1;
    int64_t minWinningChallenge = -1;
    int64_t maxWinningChallenge = -1;
    int64_t averageWinningChallenge = 0;
    std::vector<WeekPercent> weeklyLines;
};

struct LastRunResults {
    std::optional<SetRunCounts> setRun;
    std::vector<SetRunCounts> sweepPoints;
    std::optional<ChallengerRunCounts> challengerRun;
};

// At most about 2 x maxPoints cumulative counts from a histogram of worlds won per week: a week
// whenever the cumulative count passes the next 1/maxPoints of the worlds won, the first and
// last week with a win, and the last week of the run. A run of a billion weeks stays small.
std::vector<WeekShare> WeeklyShares(const std::map<int32_t, uint64_t>& winsByWeek, int64_t lastWeek,
                                    int maxPoints);

// The report steps call these with the results still full; each does nothing when the results
// point to no record. A set simulation that runs as a sweep point is added to the sweep's points.
// seed: the state the main worker's generator started from.
void KeepSetRun(CWorkData& job, const SetSimResults& results, uint32_t seed);
void KeepChallengerRun(CWorkData& job, const ChallengerResults& results, uint32_t seed);
// A new sweep starts with no points.
void BeginSweepRecord(CWorkData& job, const SetSimResults& results);
// A copy of the record taken under the job lock.
LastRunResults CopyLastRun(CWorkData& job, const LastRunResults& record);
