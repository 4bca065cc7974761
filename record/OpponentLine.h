#pragma once
// One line of the head-to-head table: my results against one opponent (or against all of them,
// for the total line), built up match by match in the order they were played.
#include <string>
#include <string_view>

inline constexpr int kFormLength = 10;
inline constexpr char16_t kFormWin = u'○';
inline constexpr char16_t kFormLoss = u'●';
inline constexpr char16_t kFormDraw = u'△';

struct OpponentLine {
    std::u16string opponent;
    int matches = 0;
    // A match with equal scores counts as played, and neither won nor lost.
    int wins = 0;
    int losses = 0;
    long long gamesWon = 0;
    long long gamesLost = 0;
    // The last kFormLength matches, the newest last.
    std::u16string form;
    int longestWinStreak = 0;
    int longestLossStreak = 0;
    // The streaks still running at the last match added.
    int winStreak = 0;
    int lossStreak = 0;
    // Days of the first and the last match, "YYYY-MM-DD".
    std::string firstDay;
    std::string lastDay;
};

// Adds a match played after every match already added.
void AddMatch(OpponentLine& line, std::string_view played, int myGames, int theirGames);
