// Worlds added in a batch, or gathered apart and merged, leave the same results as worlds added
// one by one, whichever week they were won in and whatever the results already held.
#include "simulation/ChallengerResults.h"

#include "support/SameChallengerResults.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int32_t kPerWeek = 7;

WorldRecord WonIn(int32_t week, int32_t numberInWeek) {
    WorldRecord world;
    world.won = 1;
    world.weekOfWin = week;
    world.numberInWeek = numberInWeek;
    world.challengesLost = int64_t{kPerWeek} * (week - 1) + numberInWeek - 1;
    world.challengesMade = world.challengesLost + 1;
    world.gamesWon = 10 + week;
    world.gamesLost = 3 * week;
    return world;
}

WorldRecord GaveUp(int64_t challenges) {
    WorldRecord world;
    world.challengesMade = challenges;
    world.challengesLost = challenges;
    world.gamesLost = 10 * challenges;
    return world;
}

struct BatchCase {
    const char* name;
    std::vector<WorldRecord> before; // added one by one to both results first
    std::vector<WorldRecord> batch;
};

class ChallengerResultsBatchTest : public testing::TestWithParam<BatchCase> {};

TEST_P(ChallengerResultsBatchTest, BatchEqualsOneByOne) {
    ChallengerResults oneByOne;
    ChallengerResults batched;
    for (const WorldRecord& world : GetParam().before) {
        oneByOne.AddWorld(world, kPerWeek);
        batched.AddWorld(world, kPerWeek);
    }
    for (const WorldRecord& world : GetParam().batch) {
        oneByOne.AddWorld(world, kPerWeek);
    }
    batched.AddWorlds(GetParam().batch, kPerWeek);
    ExpectSameChallengerResults(oneByOne, batched);
}

TEST_P(ChallengerResultsBatchTest, MergedResultsEqualOneByOne) {
    ChallengerResults oneByOne;
    ChallengerResults merged;
    for (const WorldRecord& world : GetParam().before) {
        oneByOne.AddWorld(world, kPerWeek);
        merged.AddWorld(world, kPerWeek);
    }
    ChallengerResults batch;
    for (const WorldRecord& world : GetParam().batch) {
        oneByOne.AddWorld(world, kPerWeek);
        batch.AddWorld(world, kPerWeek);
    }
    merged.Merge(batch);
    ExpectSameChallengerResults(oneByOne, merged);
}

// Weeks on both sides of the 64 first weeks counted in place, the same week twice, weeks that
// the results already hold, and batches without a win or without any world.
const BatchCase kBatches[] = {
    {"empty", {WonIn(2, 1)}, {}},
    {"gave_up_only", {}, {GaveUp(364), GaveUp(364)}},
    {"first_weeks", {}, {WonIn(1, 1), WonIn(3, 7), WonIn(1, 4), WonIn(63, 2)}},
    {"around_week_64", {}, {WonIn(63, 1), WonIn(64, 1), WonIn(65, 7), WonIn(64, 3)}},
    {"far_weeks", {}, {WonIn(1000000, 5), GaveUp(7000000), WonIn(1000000, 1)}},
    {"weeks_already_held",
     {WonIn(1, 2), WonIn(64, 1), GaveUp(14)},
     {WonIn(1, 1), WonIn(64, 7), WonIn(2, 2), GaveUp(14)}},
};

INSTANTIATE_TEST_SUITE_P(Batches, ChallengerResultsBatchTest, testing::ValuesIn(kBatches),
                         [](const testing::TestParamInfo<BatchCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
