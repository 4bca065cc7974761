#pragma once
// The shared results of a challenger run, kept as aggregates so that memory does not grow with
// the number of worlds: per-world sums, the extremes and sum of the winning challenge number, and
// a histogram of the week of the win keyed by the weeks that occurred.
#include "simulation/WorldRecord.h"

#include <cstdint>
#include <map>
#include <span>

struct LastRunResults;

class ChallengerResults {
public:
    // Adds one finished world; K turns its week and number within the week into the overall
    // number of the winning challenge.
    void AddWorld(const WorldRecord& world, int32_t challengesPerWeek);
    // The same as adding each world in turn, with one step through the week histogram per week
    // of the first weeks rather than one per won world.
    void AddWorlds(std::span<const WorldRecord> worlds, int32_t challengesPerWeek);
    // Adds every world of other, as if they had been added here.
    void Merge(const ChallengerResults& other);
    void RemoveAll();

    // Where a finished run leaves its counts for the window; none keeps nothing.
    LastRunResults* lastRun = nullptr;

    uint64_t WorldsMerged() const { return worldsMerged; }
    uint64_t WorldsWon() const { return worldsWon; }
    uint64_t ChallengesMade() const { return challengesMade; }
    uint64_t ChallengesLost() const { return challengesLost; }
    uint64_t GamesWon() const { return gamesWon; }
    uint64_t GamesLost() const { return gamesLost; }

    // Week of the first and last win among the worlds, -1 when no world won.
    int32_t FirstWinWeek() const;
    int32_t LastWinWeek() const;
    // Smallest, largest and truncated mean overall number of a winning challenge; -1, -1 and 0
    // when no world won.
    int64_t MinWinningChallenge() const { return worldsWon ? minWinningChallenge : -1; }
    int64_t MaxWinningChallenge() const { return worldsWon ? maxWinningChallenge : -1; }
    int64_t AverageWinningChallenge() const;
    // Worlds won per week of the win, in week order; only weeks with a win appear.
    const std::map<int32_t, uint64_t>& WinsByWeek() const { return winsByWeek; }

private:
    // Everything of AddWorld but the week histogram; whether the world was won.
    bool AddTotals(const WorldRecord& world, int32_t challengesPerWeek);

    uint64_t worldsMerged = 0;
    uint64_t worldsWon = 0;
    uint64_t challengesMade = 0;
    uint64_t challengesLost = 0;
    uint64_t gamesWon = 0;
    uint64_t gamesLost = 0;
    int64_t minWinningChallenge = 0;
    int64_t maxWinningChallenge = 0;
    uint64_t sumWinningChallenge = 0;
    std::map<int32_t, uint64_t> winsByWeek;
};
