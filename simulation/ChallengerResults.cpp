/*
 * Folds finished worlds into sums, extremes and a histogram of winning weeks. AddTotals does the
 * work AddWorld and AddWorlds have in common and tells them whether a week has to be counted. The
 * class takes no lock, so threads that share an object must do their own locking. A worldsWon of 0
 * also marks the extremes as unset, which is why it changes only after they do.
 */
#include "simulation/ChallengerResults.h"

#include <algorithm>
#include <array>

void ChallengerResults::AddWorld(const WorldRecord& world, int32_t challengesPerWeek) {
    if (AddTotals(world, challengesPerWeek)) {
        ++winsByWeek[world.weekOfWin];
    }
}

void ChallengerResults::AddWorlds(std::span<const WorldRecord> worlds, int32_t challengesPerWeek) {
    // Most wins fall in the first weeks: those are counted in place and reach the map once.
    constexpr int32_t kFirstWeeks = 64;
    std::array<uint64_t, kFirstWeeks> winsInFirstWeeks{};
    for (const WorldRecord& world : worlds) {
        if (!AddTotals(world, challengesPerWeek)) {
            continue;
        }
        // Weeks 0 to 63 fit the array; any other value would index outside it and goes straight to
        // the map.
        if (world.weekOfWin >= 0 && world.weekOfWin < kFirstWeeks) {
            ++winsInFirstWeeks[world.weekOfWin];
        } else {
            ++winsByWeek[world.weekOfWin];
        }
    }
    for (int32_t week = 0; week < kFirstWeeks; ++week) {
        // The zero check is needed for more than speed: indexing the map would create an entry for
        // a week without a win, and FirstWinWeek and LastWinWeek trust its keys.
        if (winsInFirstWeeks[week] != 0) {
            winsByWeek[week] += winsInFirstWeeks[week];
        }
    }
}

void ChallengerResults::Merge(const ChallengerResults& other) {
    // Must come before worldsWon is added below. If either side has no win, its extremes are just
    // the initial 0, and taking the minimum with them would report a false shortest win.
    if (other.worldsWon != 0) {
        minWinningChallenge = worldsWon ? std::min(minWinningChallenge, other.minWinningChallenge)
                                        : other.minWinningChallenge;
        maxWinningChallenge = worldsWon ? std::max(maxWinningChallenge, other.maxWinningChallenge)
                                        : other.maxWinningChallenge;
    }
    worldsMerged += other.worldsMerged;
    worldsWon += other.worldsWon;
    challengesMade += other.challengesMade;
    challengesLost += other.challengesLost;
    gamesWon += other.gamesWon;
    gamesLost += other.gamesLost;
    sumWinningChallenge += other.sumWinningChallenge;
    for (const auto& [week, wins] : other.winsByWeek) {
        winsByWeek[week] += wins;
    }
}

bool ChallengerResults::AddTotals(const WorldRecord& world, int32_t challengesPerWeek) {
    ++worldsMerged;
    challengesMade += static_cast<uint64_t>(world.challengesMade);
    challengesLost += static_cast<uint64_t>(world.challengesLost);
    gamesWon += static_cast<uint64_t>(world.gamesWon);
    gamesLost += static_cast<uint64_t>(world.gamesLost);
    if (!world.won) {
        return false;
    }
    const int64_t number = WinningChallengeNumber(world, challengesPerWeek);
    // The first win sets both extremes. Wins at challenges 7, 3 and 12 leave 7 and 7, then 3 and
    // 7, then 3 and 12.
    minWinningChallenge = worldsWon ? std::min(minWinningChallenge, number) : number;
    maxWinningChallenge = worldsWon ? std::max(maxWinningChallenge, number) : number;
    sumWinningChallenge += static_cast<uint64_t>(number);
    ++worldsWon;
    return true;
}

void ChallengerResults::RemoveAll() {
    *this = ChallengerResults();
}

int32_t ChallengerResults::FirstWinWeek() const {
    // The map is sorted by week, so its first key is the earliest win and its last key the latest.
    return winsByWeek.empty() ? -1 : winsByWeek.begin()->first;
}

int32_t ChallengerResults::LastWinWeek() const {
    return winsByWeek.empty() ? -1 : winsByWeek.rbegin()->first;
}

int64_t ChallengerResults::AverageWinningChallenge() const {
    return worldsWon ? static_cast<int64_t>(sumWinningChallenge / worldsWon) : 0;
}
