// Every lane kernel the processor runs against the reference engine, lane by lane and set by
// set, over a table of rates, first-to values, handicaps, set lengths and set counts.
#include "common/Environment.h"
#include "simulation/RandomSource.h"
#include "simulation/SetEngine.h"
#include "simulation/fast/EngineChoice.h"
#include "simulation/fast/LaneLayout.h"
#include "simulation/fast/SetLanes.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using LaneSets = std::vector<std::vector<SetValues>>;

struct SetCase {
    int firstTo;
    int handicapMode;
    int handicapAmount;
    int matchesPerSet;
    int share;
};

// Shares below 16 leave lanes idle, uneven shares give lanes different quotas, and long runs of
// one-game sets fill a kernel call's output several times over. Sets of up to 32767 games may
// keep two counters in one 32-bit lane: the last rows fill every counter to that bound on either
// side (all games won, all lost) and step just past it. Games may go in pairs where no match is
// shorter than two games: first to 2 with three matches a set is the shortest such set. Longer
// sets may count their matches only when one ended where no match is shorter than 32 games: the
// rows of first to 31 and 32 (or a handicap that leaves 31 or 32) are either side of it.
const SetCase kCases[] = {
    {10, NoHandicap, 0, 200, 37},     {1, NoHandicap, 0, 1, 5000},
    {2, NoHandicap, 0, 3, 1003},      {2, GiveHandicap, 1, 7, 1003},
    {3, ReceiveHandicap, 2, 7, 100},  {500, NoHandicap, 0, 1, 20},
    {10, GiveHandicap, 3, 200, 17},   {10, ReceiveHandicap, 50, 200, 16},
    {3, NoHandicap, 5, 1, 15},        {1, NoHandicap, 0, 32767, 16},
    {1, NoHandicap, 0, 32768, 16},    {100, ReceiveHandicap, 90, 300, 16},
    {100, GiveHandicap, 90, 300, 16}, {31, NoHandicap, 0, 600, 16},
    {32, NoHandicap, 0, 600, 16},     {40, ReceiveHandicap, 9, 500, 16},
    {40, GiveHandicap, 8, 500, 16},
};
const int kRates[] = {0, 1, 3300, 5000, 9999, 10000};
const uint32_t kSeeds[] = {1, 0xC0FFEE42u};

SetSimParams MakeParams(int rate, const SetCase& c) {
    SetSimParams params;
    params.rate = rate;
    params.firstTo = c.firstTo;
    params.matchesPerSet = c.matchesPerSet;
    ApplyHandicap(params, c.handicapMode, c.handicapAmount);
    return params;
}

LaneSets PlayReference(const SetSimParams& params, uint32_t seed, int share) {
    LaneSets lanes(fast::kLaneCount);
    const auto starts = fast::LaneStartStates(seed);
    for (int lane = 0; lane < fast::kLaneCount; ++lane) {
        SetThreadRandomState(starts[lane]);
        for (int set = 0; set < fast::LaneQuota(share, lane); ++set) {
            SetValues values;
            SimulateSet(params, set, values, nullptr);
            lanes[lane].push_back(values);
        }
    }
    return lanes;
}

LaneSets PlayKernel(fast::SetLaneKernel kernel, const SetSimParams& params, uint32_t seed,
                    int share) {
    const fast::SetLaneRules rules =
        fast::MakeSetLaneRules(params.rate, params.firstTo, params.handicapGiven,
                               params.handicapReceived, params.matchesPerSet);
    const auto starts = fast::LaneStartStates(seed);
    int32_t quotas[fast::kLaneCount];
    for (int lane = 0; lane < fast::kLaneCount; ++lane) {
        quotas[lane] = fast::LaneQuota(share, lane);
    }
    auto state = std::make_unique<fast::SetLaneState>();
    auto output = std::make_unique<fast::SetLaneOutput>();
    fast::ResetSetLanes(*state, starts.data(), quotas);
    LaneSets lanes(fast::kLaneCount);
    // Short calls, so sets also run across the ends of calls.
    const uint32_t steps = std::min<uint32_t>(fast::MaxStepsForOutput(rules), 333);
    while (!fast::SetLanesFinished(*state)) {
        kernel(rules, *state, *output, steps);
        for (int set = 0; set < output->count; ++set) {
            SetValues values;
            for (int i = 0; i < SetValueCount; ++i) {
                values.values[i] = output->value[i][set];
            }
            lanes[output->lane[set]].push_back(values);
        }
    }
    return lanes;
}

void ExpectSameLanes(const LaneSets& expected, const LaneSets& actual) {
    for (int lane = 0; lane < fast::kLaneCount; ++lane) {
        ASSERT_EQ(actual[lane].size(), expected[lane].size()) << "lane " << lane;
        for (size_t set = 0; set < expected[lane].size(); ++set) {
            for (int i = 0; i < SetValueCount; ++i) {
                ASSERT_EQ(actual[lane][set].values[i], expected[lane][set].values[i])
                    << "lane " << lane << ", set " << set << ", value " << i;
            }
        }
    }
}

class FastEngineTest : public testing::TestWithParam<fast::EngineKind> {
protected:
    void SetUp() override {
        if (!fast::EngineSupported(GetParam())) {
            GTEST_SKIP() << fast::EngineName(GetParam()) << " is not supported here";
        }
    }
};

TEST_P(FastEngineTest, EveryLaneMatchesTheReferenceSetBySet) {
    const fast::SetLaneKernel kernel = fast::SetKernelFor(GetParam());
    for (const SetCase& c : kCases) {
        for (int rate : kRates) {
            for (uint32_t seed : kSeeds) {
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << ", rate " << rate << ", first to " << c.firstTo
                             << ", handicap " << c.handicapMode << "/" << c.handicapAmount
                             << ", matches " << c.matchesPerSet << ", sets " << c.share);
                const SetSimParams params = MakeParams(rate, c);
                ExpectSameLanes(PlayReference(params, seed, c.share),
                                PlayKernel(kernel, params, seed, c.share));
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST_P(FastEngineTest, KernelPicksUpWhereTheLastCallStopped) {
    // One long set cut into many calls gives the same set as the reference.
    const SetSimParams params = MakeParams(3300, {10, NoHandicap, 0, 5000, 16});
    ExpectSameLanes(PlayReference(params, 77, 16),
                    PlayKernel(fast::SetKernelFor(GetParam()), params, 77, 16));
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastEngineTest,
                         testing::Values(fast::EngineKind::Portable, fast::EngineKind::Avx2,
                                         fast::EngineKind::Avx512),
                         [](const testing::TestParamInfo<fast::EngineKind>& info) {
                             return std::string(fast::EngineName(info.param));
                         });

TEST(FastEngineChoiceTest, KernelsNeedMatchesThatEndAtATargetAndSetsThatFit32Bits) {
    EXPECT_TRUE(fast::LaneRulesSupported(10, 0, 0, 200));
    EXPECT_TRUE(fast::LaneRulesSupported(1, 0, 0, 1));
    EXPECT_TRUE(fast::LaneRulesSupported(10, 9, 0, 999999));
    EXPECT_FALSE(fast::LaneRulesSupported(0, 0, 0, 200));
    EXPECT_FALSE(fast::LaneRulesSupported(10, 10, 0, 200));
    EXPECT_FALSE(fast::LaneRulesSupported(10, 0, 0, 0));
    EXPECT_FALSE(fast::LaneRulesSupported(10, 0, 0, 999999999));
}

TEST(FastEngineChoiceTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (fast::EngineKind kind : {fast::EngineKind::Reference, fast::EngineKind::Portable,
                                  fast::EngineKind::Avx2, fast::EngineKind::Avx512}) {
        EXPECT_EQ(fast::EngineFromName(fast::EngineName(kind)), kind);
    }
    EXPECT_FALSE(fast::EngineFromName("AVX512").has_value());
    EXPECT_FALSE(fast::EngineFromName("").has_value());
}

TEST(FastEngineChoiceTest, EnvironmentForcesAnEngineTheProcessorRuns) {
    SetEnvironment("QUORVANE_ENGINE", "reference");
    EXPECT_EQ(fast::ChosenEngine(), fast::EngineKind::Reference);
    SetEnvironment("QUORVANE_ENGINE", "portable");
    EXPECT_EQ(fast::ChosenEngine(), fast::EngineKind::Portable);
    SetEnvironment("QUORVANE_ENGINE", "no-such-engine");
    EXPECT_EQ(fast::ChosenEngine(), fast::BestEngine());
    UnsetEnvironment("QUORVANE_ENGINE");
    EXPECT_EQ(fast::ChosenEngine(), fast::BestEngine());
    EXPECT_TRUE(fast::EngineSupported(fast::BestEngine()));
}

} // namespace
