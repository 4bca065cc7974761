#pragma once
// The set simulation on 16 lanes: what a set kernel reads, the per-lane state it carries from
// one call to the next, and the finished sets it hands back.
#include "simulation/fast/LaneLayout.h"
#include "simulation/fast/LaneLog.h"

#include <cstdint>

namespace fast {

// A finished set's values, in the order of the result lists: games won, games lost, matches
// won, matches lost, matches won without losing a game, matches lost without winning a game,
// longest game win streak, longest game loss streak, longest match win streak, longest match
// loss streak.
inline constexpr int kSetValueCount = 10;

// Constant for a run. A match ends when the player has won winTarget games (N minus the games
// received) or lost lossTarget games (N minus the games given).
struct SetLaneRules {
    uint32_t threshold = 0; // a game is won when the generator output is below it
    int32_t winTarget = 1;
    int32_t lossTarget = 1;
    int32_t matchesPerSet = 1;
};

// The kernels need every match to end with one side exactly at its target (N >= 1, both
// handicaps in 0..N-1), at least one match per set, and sets whose games fit in 32 bits. Other
// values go to the reference engine.
bool LaneRulesSupported(int32_t firstTo, int32_t handicapGiven, int32_t handicapReceived,
                        int32_t matchesPerSet);

SetLaneRules MakeSetLaneRules(int32_t rate, int32_t firstTo, int32_t handicapGiven,
                              int32_t handicapReceived, int32_t matchesPerSet);

// Structure of arrays, one 64-byte row per quantity, so every row is one AVX-512 register.
struct alignas(64) SetLaneState {
    alignas(64) uint32_t random[kLaneCount];
    alignas(64) int32_t setsLeft[kLaneCount];
    alignas(64) int32_t matchWins[kLaneCount]; // games of the match in progress
    alignas(64) int32_t matchLosses[kLaneCount];
    alignas(64) int32_t gamesWon[kLaneCount]; // of the set in progress, finished matches only
    alignas(64) int32_t gamesLost[kLaneCount];
    alignas(64) int32_t matchesWon[kLaneCount];
    alignas(64) int32_t matchesPlayed[kLaneCount];
    alignas(64) int32_t sweepsWon[kLaneCount];
    alignas(64) int32_t sweepsLost[kLaneCount];
    alignas(64) int32_t gameWinStreak[kLaneCount];
    alignas(64) int32_t gameLossStreak[kLaneCount];
    alignas(64) int32_t longestGameWin[kLaneCount];
    alignas(64) int32_t longestGameLoss[kLaneCount];
    alignas(64) int32_t matchWinStreak[kLaneCount];
    alignas(64) int32_t matchLossStreak[kLaneCount];
    alignas(64) int32_t longestMatchWin[kLaneCount];
    alignas(64) int32_t longestMatchLoss[kLaneCount];
};

// Lane k from randomStarts[k] with setQuotas[k] sets to play, all counters at 0.
void ResetSetLanes(SetLaneState& state, const uint32_t* randomStarts, const int32_t* setQuotas);

bool SetLanesFinished(const SetLaneState& state);

// The sets finished in one kernel call.
using SetLaneOutput = LaneLog<kSetValueCount>;

// Every kernel plays up to maxSteps games in each lane (fewer once every lane has played its
// quota), replaces the log's contents with the sets finished within the lanes' quotas and
// returns the games played per lane. maxSteps must stay within MaxStepsForOutput.
using SetLaneKernel = uint32_t (*)(const SetLaneRules&, SetLaneState&, SetLaneOutput&,
                                   uint32_t maxSteps);

uint32_t MaxStepsForOutput(const SetLaneRules& rules);

// Whether every game of a set fits the 15 bits that keep a counter paired with another in one
// 32-bit lane clear of its neighbour's half and of the sign of 16-bit arithmetic: the vector
// kernels then pair them.
bool SetFitsPairedCounters(const SetLaneRules& rules);

uint32_t PlaySetLanesPortable(const SetLaneRules&, SetLaneState&, SetLaneOutput&, uint32_t);
uint32_t PlaySetLanesAvx2(const SetLaneRules&, SetLaneState&, SetLaneOutput&, uint32_t);
uint32_t PlaySetLanesAvx512(const SetLaneRules&, SetLaneState&, SetLaneOutput&, uint32_t);

} // namespace fast
