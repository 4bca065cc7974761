#pragma once
// The chart of one opponent's record over time, or of every opponent's: the per-game win rate of
// each period with its 95 % interval as a band, over bars of the games played. Time runs along
// the bottom in proportion, with calendar marks; the periods are months, quarters or years as the
// span asks (RecordPeriods.h), a period without games is a gap in the line and the band, and the
// game counts have whole-number ticks. Hovering a point of the rate shows its period's numbers.
#include "record/OpponentMonths.h"

#include <QString>
#include <optional>
#include <vector>

class QChartView;

inline constexpr const char16_t* kRecordRateSeries = u"ゲーム勝率(%)";
inline constexpr const char16_t* kRecordBandSeries = u"95%区間";
inline constexpr const char16_t* kRecordGamesSeries = u"ゲーム数";

// Replaces the view's chart; opponent is the opponent's name, or none for every opponent. No
// months give a chart with the title only; note follows the title (a list still loading, say).
void ShowRecordChart(QChartView& view, const std::optional<QString>& opponent,
                     const std::vector<MonthRecord>& months, const QString& note = QString());
// Replaces the view's chart by an empty one without a title.
void ClearRecordChart(QChartView& view);
