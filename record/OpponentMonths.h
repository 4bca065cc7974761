#pragma once
// An opponent's record month by month: how many games were played and how sure the per-game
// win rate of each month is.
#include "analysis/WilsonInterval.h"

#include <string>
#include <vector>

struct OpponentMatch;

struct MonthRecord {
    std::string month; // "YYYY-MM"
    int matches = 0;
    long long gamesWon = 0;
    long long gamesLost = 0;
    long double gameWinRate = 0; // 0 when no game was played
    RateInterval interval;       // 95 %; 0..1 when no game was played
};

// One record per month that has a match, oldest first; matches must be in the order played.
std::vector<MonthRecord> GroupByMonth(const std::vector<OpponentMatch>& matches);
