/*
 * Folds one match at a time into a line's totals, streaks, recent form and day range. Nothing is
 * sorted here, so the streaks and days are right only when matches arrive in the order played.
 */
#include "record/OpponentLine.h"

#include <algorithm>

namespace {

constexpr size_t kDayLength = 10;

void AddToForm(std::u16string& form, char16_t result) {
    // At ten marks the oldest goes first, so the length never exceeds kFormLength.
    if (form.size() == static_cast<size_t>(kFormLength)) {
        form.erase(0, 1);
    }
    form.push_back(result);
}

void AddResult(OpponentLine& line, int myGames, int theirGames) {
    if (myGames > theirGames) {
        ++line.wins;
        ++line.winStreak;
        line.lossStreak = 0;
        AddToForm(line.form, kFormWin);
    } else if (myGames < theirGames) {
        ++line.losses;
        ++line.lossStreak;
        line.winStreak = 0;
        AddToForm(line.form, kFormLoss);
    } else {
        // A draw ends both streaks.
        line.winStreak = 0;
        line.lossStreak = 0;
        AddToForm(line.form, kFormDraw);
    }
    line.longestWinStreak = std::max(line.longestWinStreak, line.winStreak);
    line.longestLossStreak = std::max(line.longestLossStreak, line.lossStreak);
}

} // namespace

void AddMatch(OpponentLine& line, std::string_view played, int myGames, int theirGames) {
    const std::string_view day = played.substr(0, kDayLength);
    // Tested before the count goes up, so only the first match sets firstDay.
    if (line.matches == 0) {
        line.firstDay = day;
    }
    if (line.lastDay != day) {
        line.lastDay = day;
    }
    ++line.matches;
    line.gamesWon += myGames;
    line.gamesLost += theirGames;
    AddResult(line, myGames, theirGames);
}
