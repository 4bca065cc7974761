/*
 * Plays one world as a row of challenges, each a match of random games at the given rate, until
 * the first win, the last week or a stop. SimulateWorld walks the weeks and calls
 * SimulateChallenge, which adds its counts to the world only after the match has ended. Wins and
 * losses therefore live in locals first, and a stopped match leaves no partial counts.
 */
#include "simulation/ChallengeEngine.h"

#include "jobs/ProgressGate.h"
#include "simulation/GatedMatch.h"
#include "simulation/RandomSource.h"

ChallengeEnd SimulateChallenge(const ChallengeParams& params, WorldRecord& world, int worldIndex) {
    int32_t wins = 0;
    int32_t losses = 0;
    // PlayGatedMatch watches both counts by reference, so each call must raise one of them or the
    // match would never end.
    const auto playGame = [&] {
        if (WinsGame(params.rate)) {
            ++wins;
        } else {
            ++losses;
        }
    };
    if (PlayGatedMatch(params.gate, params.job, worldIndex, wins, losses, params.firstTo,
                       params.firstTo, playGame) == 0) {
        return ChallengeEnd::Stopped;
    }
    ++world.challengesMade;
    world.gamesWon += wins;
    world.gamesLost += losses;
    // One game raises one count, so the two can't be equal at the end.
    if (wins > losses) {
        world.won = 1;
        return ChallengeEnd::Won;
    }
    ++world.challengesLost;
    return ChallengeEnd::Lost;
}

int SimulateWorld(const ChallengeParams& params, WorldRecord& world, int worldIndex) {
    for (int32_t week = 1; week <= params.weeks; ++week) {
        for (int32_t number = 1; number <= params.challengesPerWeek; ++number) {
            const ChallengeEnd end = SimulateChallenge(params, world, worldIndex);
            if (end == ChallengeEnd::Won) {
                world.weekOfWin = week;
                world.numberInWeek = number;
                return 1;
            }
            if (end == ChallengeEnd::Stopped ||
                (params.gate != nullptr && PassGate(*params.gate, *params.job, worldIndex) == 0)) {
                return 0;
            }
        }
    }
    return 1;
}
