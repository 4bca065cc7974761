#pragma once
// The chart of one opponent: the per-game win rate of each month with its 95 % interval as a
// band, over bars of the games played that month.
#include "record/OpponentMonths.h"

#include <QString>
#include <vector>

class QChartView;

inline constexpr const char16_t* kMonthRateSeries = u"ゲーム勝率(%)";
inline constexpr const char16_t* kMonthBandSeries = u"95%区間";
inline constexpr const char16_t* kMonthGamesSeries = u"ゲーム数";

// Replaces the view's chart; no months gives an empty chart with the title only.
void ShowMonthChart(QChartView& view, const QString& title, const std::vector<MonthRecord>& months);
