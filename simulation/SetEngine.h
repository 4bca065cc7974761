#pragma once
// The reference set engine: games, matches and sets exactly as the game loop is described, one
// draw per game. It knows nothing of threads or shares; the worker code around it does.
#include <cstdint>

class CCharArrayW;
class CWorkData;
struct ProgressGate;

enum HandicapMode : int {
    NoHandicap = 0,      // ハンデなし
    GiveHandicap = 1,    // ハンデをあげる
    ReceiveHandicap = 2, // ハンデをもらう
};

// The handicap amount a match can use: at most N - 1 (and never below 0).
int LimitHandicap(int amount, int firstTo);

struct SetSimParams {
    // Owner of the stop check; none runs without stopping (and without a lock).
    CWorkData* job = nullptr;
    int rate = 0; // hundredths of a percent
    int firstTo = 1;
    int matchesPerSet = 1;
    int sets = 0; // sets in this chunk
    int handicapGiven = 0;
    int handicapReceived = 0;
    int detail = 0;
    ProgressGate* gate = nullptr;
};

// Fills the two handicap fields of params from a handicap mode and amount.
void ApplyHandicap(SetSimParams& params, int mode, int amount);

// The counters of the set being played. Game counts and streaks may pass 2^31 in one set of
// many long matches, so they are 64-bit.
struct SetCounters {
    int64_t gamesWon = 0;
    int64_t gamesLost = 0;
    int64_t sweepsWon = 0;  // matches won without losing a game
    int64_t sweepsLost = 0; // matches lost without winning a game
    int64_t matchesWon = 0;
    int64_t matchesLost = 0;
    int64_t longestGameWinStreak = 0;
    int64_t longestGameLossStreak = 0;
    int64_t longestMatchWinStreak = 0;
    int64_t longestMatchLossStreak = 0;
    int64_t gameWinStreak = 0;
    int64_t gameLossStreak = 0;
    int64_t matchWinStreak = 0;
    int64_t matchLossStreak = 0;
};

// What one finished set contributes to the results, in list order.
enum SetValueIndex : int {
    ValueGamesWon,
    ValueGamesLost,
    ValueMatchesWon,
    ValueMatchesLost,
    ValueSweepsWon,
    ValueSweepsLost,
    ValueLongestGameWinStreak,
    ValueLongestGameLossStreak,
    ValueLongestMatchWinStreak,
    ValueLongestMatchLossStreak,
    SetValueCount
};

struct SetValues {
    int64_t values[SetValueCount] = {};
};

// Plays one match into counters; adds its detail line to detailLines when params.detail is set.
// A long match passes the gate (with setIndex) between runs of its games. Returns 1 when the
// match ended, 0 when the gate stopped it (counters are then unfinished).
int SimulateMatch(const SetSimParams& params, SetCounters& counters, CCharArrayW* detailLines,
                  int setIndex);

// Plays one set (setIndex within the chunk, for the gate) into values. Returns 1 when the set
// was completed, 0 when the stop check stopped it (values and detailLines are then unfinished).
int SimulateSet(const SetSimParams& params, int setIndex, SetValues& values,
                CCharArrayW* detailLines);
