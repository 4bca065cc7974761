#include "simulation/ChallengeEngine.h"

#include "jobs/ProgressGate.h"
#include "simulation/RandomSource.h"

bool SimulateChallenge(const ChallengeParams& params, WorldRecord& world) {
    int32_t wins = 0;
    int32_t losses = 0;
    while (losses < params.firstTo && wins < params.firstTo) {
        if (WinsGame(params.rate)) {
            ++wins;
        } else {
            ++losses;
        }
    }
    ++world.challengesMade;
    world.gamesWon += wins;
    world.gamesLost += losses;
    if (wins > losses) {
        world.won = 1;
        return true;
    }
    ++world.challengesLost;
    return false;
}

int SimulateWorld(const ChallengeParams& params, WorldRecord& world, int worldIndex) {
    for (int32_t week = 1; week <= params.weeks; ++week) {
        for (int32_t number = 1; number <= params.challengesPerWeek; ++number) {
            if (SimulateChallenge(params, world)) {
                world.weekOfWin = week;
                world.numberInWeek = number;
                return 1;
            }
            if (params.gate != nullptr && PassGate(*params.gate, *params.job, worldIndex) == 0) {
                return 0;
            }
        }
    }
    return 1;
}
