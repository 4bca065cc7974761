#include "simulation/ChallengerResults.h"

#include <algorithm>

void ChallengerResults::AddWorld(const WorldRecord& world, int32_t challengesPerWeek) {
    ++worldsMerged;
    challengesMade += static_cast<uint64_t>(world.challengesMade);
    challengesLost += static_cast<uint64_t>(world.challengesLost);
    gamesWon += static_cast<uint64_t>(world.gamesWon);
    gamesLost += static_cast<uint64_t>(world.gamesLost);
    if (!world.won) {
        return;
    }
    const int64_t number = WinningChallengeNumber(world, challengesPerWeek);
    minWinningChallenge = worldsWon ? std::min(minWinningChallenge, number) : number;
    maxWinningChallenge = worldsWon ? std::max(maxWinningChallenge, number) : number;
    sumWinningChallenge += static_cast<uint64_t>(number);
    ++worldsWon;
    ++winsByWeek[world.weekOfWin];
}

void ChallengerResults::RemoveAll() {
    *this = ChallengerResults();
}

int32_t ChallengerResults::FirstWinWeek() const {
    return winsByWeek.empty() ? -1 : winsByWeek.begin()->first;
}

int32_t ChallengerResults::LastWinWeek() const {
    return winsByWeek.empty() ? -1 : winsByWeek.rbegin()->first;
}

int64_t ChallengerResults::AverageWinningChallenge() const {
    return worldsWon ? static_cast<int64_t>(sumWinningChallenge / worldsWon) : 0;
}
