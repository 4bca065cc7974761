/*
 * Checks the simulation at its three levels: SimulateMatch plays one match into counters,
 * SimulateSet plays a set into its row of values, and RunSetChunk plays several sets and merges
 * them into shared results. Exact games come from StateForOutcomes, which gives a random state
 * whose next games at kEvenRate follow a string of o (won) and x (lost). That state must be set on
 * the same thread just before the simulation, as any draw in between would shift the games. The
 * engine returns 1 when it played to the end and 0 when it was stopped.
 */
#include "simulation/SetEngine.h"

#include "foundation/CCharArrayW.h"
#include "jobs/CWorkData.h"
#include "jobs/ProgressGate.h"
#include "platform/Utf8.h"
#include "simulation/RandomSource.h"
#include "simulation/SetShare.h"
#include "simulation/SetSimResults.h"
#include "support/AbortingClock.h"
#include "support/GameOutcomes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The handicap comes last, when firstTo is in place, because its amount counts against firstTo:
// giving 3 of 10 means that 7 lost games lose the match.
SetSimParams Params(int rate, int firstTo, int matchesPerSet, int mode = NoHandicap,
                    int amount = 0) {
    SetSimParams params;
    params.rate = rate;
    params.firstTo = firstTo;
    params.matchesPerSet = matchesPerSet;
    ApplyHandicap(params, mode, amount);
    return params;
}

// One match with its games in order; the lost match count is not listed, since it is 1 -
// matchesWon.
struct MatchCase {
    const char* name;
    int firstTo;
    int mode;
    int amount;
    const char* games;
    const char16_t* detailLine;
    int matchesWon;
    int sweepsWon;
    int sweepsLost;
};

// A sweep is a match in which the loser won no game, measured at the handicapped goal: seven
// straight losses are a lost sweep when 3 of 10 are given. A handicap leaves at least one game to
// win, so receiving 5 of 3 still needs 1.
const MatchCase kMatches[] = {
    {"first to 1, won", 1, NoHandicap, 0, "o", u"1勝0敗\to", 1, 1, 0},
    {"first to 1, lost", 1, NoHandicap, 0, "x", u"0勝1敗\tx", 0, 0, 1},
    {"3-1 is no sweep", 3, NoHandicap, 0, "oxoo", u"3勝1敗\toxoo", 1, 0, 0},
    {"given 2 of 3: lost after two games", 3, GiveHandicap, 2, "ox", u"1勝1敗\tox", 0, 0, 0},
    {"given 3 of 10: lost after 7", 10, GiveHandicap, 3, "xxxxxxx", u"0勝7敗\txxxxxxx", 0, 0, 1},
    {"received 5 of 3 counts as 2", 3, ReceiveHandicap, 5, "o", u"1勝0敗\to", 1, 1, 0},
    {"no handicap ignores the amount", 3, NoHandicap, 2, "ooo", u"3勝0敗\tooo", 1, 1, 0},
};

TEST(SetEngineTest, MatchEndsWhenASideReachesFirstTo) {
    for (const MatchCase& c : kMatches) {
        std::string games = c.games;
        SetThreadRandomState(StateForOutcomes(games));
        SetSimParams params = Params(kEvenRate, c.firstTo, 1, c.mode, c.amount);
        params.detail = 1;
        SetCounters counters;
        CCharArrayW lines;
        ASSERT_EQ(SimulateMatch(params, counters, &lines, 0), 1);

        int won = static_cast<int>(std::count(games.begin(), games.end(), 'o'));
        // The games won and lost add up to the length of the string, which shows that the match
        // stopped at exactly its last game, neither earlier nor later.
        EXPECT_EQ(counters.gamesWon, won) << c.name;
        EXPECT_EQ(counters.gamesLost, static_cast<int>(games.size()) - won) << c.name;
        EXPECT_EQ(counters.matchesWon, c.matchesWon) << c.name;
        EXPECT_EQ(counters.matchesLost, 1 - c.matchesWon) << c.name;
        EXPECT_EQ(counters.sweepsWon, c.sweepsWon) << c.name;
        EXPECT_EQ(counters.sweepsLost, c.sweepsLost) << c.name;
        ASSERT_EQ(lines.GetCount(), 1) << c.name;
        EXPECT_EQ(Utf16ToUtf8(lines.GetAt(0)), Utf16ToUtf8(c.detailLine)) << c.name;
    }
}

TEST(SetEngineTest, GameStreakRunsOnAcrossTheMatchesOfASet) {
    // Match 1: x o o (won 2-1); match 2: o o (won 2-0): four won games in a row.
    SetThreadRandomState(StateForOutcomes("xoooo"));
    SetValues set;
    ASSERT_EQ(SimulateSet(Params(kEvenRate, 2, 2), 0, set, nullptr), 1);
    // The values come in pairs of won and lost: games, matches, sweeps, longest game streak,
    // longest match streak. A streak that restarted with each match would give 2 in place of the
    // second 4.
    const int64_t expected[SetValueCount] = {4, 1, 2, 0, 1, 0, 4, 1, 2, 0};
    for (int i = 0; i < SetValueCount; ++i) {
        EXPECT_EQ(set.values[i], expected[i]) << "value " << i;
    }
}

// At a certain rate the seed has no say: 200 matches of 10 straight games make 2000 games, 200
// sweeps, and streaks as long as the whole set.
TEST(SetEngineTest, CertainRatesGiveFixedSets) {
    const struct {
        int rate;
        int64_t values[SetValueCount];
    } kCases[] = {
        {10000, {2000, 0, 200, 0, 200, 0, 2000, 0, 200, 0}},
        {0, {0, 2000, 0, 200, 0, 200, 0, 2000, 0, 200}},
    };
    for (const auto& c : kCases) {
        SetThreadRandomState(987654321);
        SetValues set;
        ASSERT_EQ(SimulateSet(Params(c.rate, 10, 200), 0, set, nullptr), 1);
        for (int i = 0; i < SetValueCount; ++i) {
            EXPECT_EQ(set.values[i], c.values[i]) << "rate " << c.rate << " value " << i;
        }
    }
}

// A match is a single game here, so the three counts must agree for whatever games the seed
// brings.
TEST(SetEngineTest, FirstToOneMakesEveryWonMatchASweep) {
    SetThreadRandomState(4242);
    SetValues set;
    SimulateSet(Params(3300, 1, 1000), 0, set, nullptr);
    EXPECT_EQ(set.values[ValueGamesWon], set.values[ValueMatchesWon]);
    EXPECT_EQ(set.values[ValueMatchesWon], set.values[ValueSweepsWon]);
    EXPECT_EQ(set.values[ValueGamesLost], set.values[ValueSweepsLost]);
}

TEST(SetEngineTest, ChunkMergesOneDetailLinePerMatch) {
    SetSimParams params = Params(5000, 3, 2);
    params.sets = 3;
    params.detail = 1;
    SetSimResults shared;
    ASSERT_EQ(RunSetChunk(params, shared), 1);
    EXPECT_EQ(shared.detailLines.GetCount(), 6);
    // Each list takes one entry per set, so its count is 3, while the detail lines and merged
    // matches count 3 * 2 = 6.
    EXPECT_EQ(shared.lists[ValueGamesWon].count, 3u);
    EXPECT_EQ(shared.MatchesMerged(), 6u);
}

// Matches 1 to 4 fill the first set, and the stop falls in the second. What was played of that set
// is dropped, so lists, match total and detail lines all still describe one whole set.
TEST(SetEngineTest, StopInsideASetMergesOnlyWholeSets) {
    CWorkData job;
    CAbortingClock clock(job.abortRequested, 6); // the gate stops at the sixth match
    job.clock = &clock;
    ProgressGate gate;
    InitGate(gate, false, clock.Tick(), 3);

    SetSimParams params = Params(5000, 3, 4);
    params.job = &job;
    params.gate = &gate;
    params.sets = 3;
    params.detail = 1;
    SetSimResults shared;
    EXPECT_EQ(RunSetChunk(params, shared), 0);
    for (const ValueStats& list : shared.lists) {
        EXPECT_EQ(list.count, 1u);
    }
    EXPECT_EQ(shared.MatchesMerged(), 4u);
    EXPECT_EQ(shared.detailLines.GetCount(), 4) << "the stopped set adds no line";
}

} // namespace
