/*
 * Plays a set as a run of matches and a match as a run of single draws. One SetCounters lives for
 * the whole set: each game updates its streaks at once, while the game totals and the match result
 * are added only when the match has ended. The handicap shortens the run of wins or losses a match
 * needs and is added back as credit when the winner is decided. Only a completed set is copied
 * into its SetValues; a stop from the gate passes up as 0.
 */
#include "simulation/SetEngine.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "jobs/ProgressGate.h"
#include "simulation/GatedMatch.h"
#include "simulation/RandomSource.h"

#include <algorithm>
#include <string>

namespace {

// A streak runs on across match boundaries, because the counters are reset per set and not per
// match. The longest streak is raised with each game, so a streak still open at the end of the set
// counts too.
void CountGame(bool won, SetCounters& c) {
    if (won) {
        ++c.gameWinStreak;
        c.gameLossStreak = 0;
        c.longestGameWinStreak = std::max(c.longestGameWinStreak, c.gameWinStreak);
    } else {
        ++c.gameLossStreak;
        c.gameWinStreak = 0;
        c.longestGameLossStreak = std::max(c.longestGameLossStreak, c.gameLossStreak);
    }
}

// The winner is decided with the handicap credited, but a sweep looks at the games really played:
// with 2 games given, a 5-0 win is compared as 5 to 2 and is still a sweep. Equal scores would
// count for neither side.
void CountMatch(int64_t credited, int64_t conceded, int wins, int losses, SetCounters& c) {
    if (credited > conceded) {
        ++c.matchesWon;
        ++c.matchWinStreak;
        c.matchLossStreak = 0;
        c.longestMatchWinStreak = std::max(c.longestMatchWinStreak, c.matchWinStreak);
        c.sweepsWon += losses == 0 ? 1 : 0;
    } else if (credited < conceded) {
        ++c.matchesLost;
        ++c.matchLossStreak;
        c.matchWinStreak = 0;
        c.longestMatchLossStreak = std::max(c.longestMatchLossStreak, c.matchLossStreak);
        c.sweepsLost += wins == 0 ? 1 : 0;
    }
}

// Three wins and one loss give the score, a tab and the moves in playing order, such as ooxo.
// Credited handicap games are not in the line.
void AddDetailLine(int wins, int losses, const std::u16string& moves, CCharArrayW& lines) {
    CCharW line;
    line.AppendInt(wins);
    line.Append(u"勝");
    line.AppendInt(losses);
    line.Append(u"敗\t");
    line.Append(moves.c_str());
    lines.Add(line.GetText());
}

} // namespace

int LimitHandicap(int amount, int firstTo) {
    // The cap leaves both sides at least one game to win: for first to 5, an amount of 7 becomes
    // 4.
    return std::max(0, std::min(amount, firstTo - 1));
}

// Reads params.firstTo for the limit, so that field must be set before this call. At most one of
// the two fields ends up above 0, and an unknown mode clears both.
void ApplyHandicap(SetSimParams& params, int mode, int amount) {
    int limited = LimitHandicap(amount, params.firstTo);
    params.handicapGiven = mode == GiveHandicap ? limited : 0;
    params.handicapReceived = mode == ReceiveHandicap ? limited : 0;
}

int SimulateMatch(const SetSimParams& params, SetCounters& counters, CCharArrayW* detailLines,
                  int setIndex) {
    bool detail = params.detail && detailLines != nullptr;
    std::u16string moves;
    int wins = 0;
    int losses = 0;
    const auto playGame = [&] {
        bool won = WinsGame(params.rate);
        CountGame(won, counters);
        if (won) {
            ++wins;
        } else {
            ++losses;
        }
        if (detail) {
            moves.push_back(won ? u'o' : u'x');
        }
    };
    if (PlayGatedMatch(params.gate, params.job, setIndex, wins, losses,
                       params.firstTo - params.handicapReceived,
                       params.firstTo - params.handicapGiven, playGame) == 0) {
        return 0;
    }
    counters.gamesWon += wins;
    counters.gamesLost += losses;
    // Adding the handicap back brings the winner to firstTo and leaves the loser below it. In the
    // first example a score of 4-3 becomes 4 against 5, a lost match.
    CountMatch(int64_t{wins} + params.handicapReceived, int64_t{losses} + params.handicapGiven,
               wins, losses, counters);
    if (detail) {
        AddDetailLine(wins, losses, moves, *detailLines);
    }
    return 1;
}

int SimulateSet(const SetSimParams& params, int setIndex, SetValues& values,
                CCharArrayW* detailLines) {
    SetCounters counters;
    for (int match = 0; match < params.matchesPerSet; ++match) {
        if (SimulateMatch(params, counters, detailLines, setIndex) == 0 ||
            (params.gate != nullptr && PassGate(*params.gate, *params.job, setIndex) == 0)) {
            return 0;
        }
    }
    int64_t* v = values.values;
    v[ValueGamesWon] = counters.gamesWon;
    v[ValueGamesLost] = counters.gamesLost;
    v[ValueMatchesWon] = counters.matchesWon;
    v[ValueMatchesLost] = counters.matchesLost;
    v[ValueSweepsWon] = counters.sweepsWon;
    v[ValueSweepsLost] = counters.sweepsLost;
    v[ValueLongestGameWinStreak] = counters.longestGameWinStreak;
    v[ValueLongestGameLossStreak] = counters.longestGameLossStreak;
    v[ValueLongestMatchWinStreak] = counters.longestMatchWinStreak;
    v[ValueLongestMatchLossStreak] = counters.longestMatchLossStreak;
    return 1;
}
