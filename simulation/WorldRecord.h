#pragma once
// What one parallel world of the challenger simulation produced, all 0 when the
// world starts.
#include <cstdint>

struct WorldRecord {
    // A world that gives up plays K x W challenges, which may exceed the 32-bit
    // range, so the counts that grow with every challenge are 64-bit.
    int64_t challengesMade = 0;
    int64_t gamesWon = 0;
    int64_t gamesLost = 0;
    int32_t won = 0;
    int32_t weekOfWin = 0;
    int64_t challengesLost = 0;
    int32_t numberInWeek = 0;
};

// Overall number of the winning challenge: K x (week - 1) + number within the
// week, in 64 bits.
inline int64_t WinningChallengeNumber(const WorldRecord& world, int32_t challengesPerWeek) {
    return int64_t{challengesPerWeek} * (world.weekOfWin - 1) + world.numberInWeek;
}
