// The match-win chart: one sampled curve per first-to of the sweep list, and the last sweep's
// simulated points on them.
#include "analysis/ExactText.h"
#include "app/pages/exact/ExactCharts.h"
#include "app/widgets/ChartStyle.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

constexpr double kPointSize = 8;

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Mode 0 adds nothing to the title. Mode 1 is a handicap given, and any other mode reads as one
// received.
QString HandicapTitle(const ExactInputs& in) {
    if (in.handicapMode == 0)
        return QString();
    return (in.handicapMode == 1 ? QStringLiteral("／ハンデをあげる（")
                                 : QStringLiteral("／ハンデをもらう（")) +
           Text(IntegerText(in.handicapAmount)) + QStringLiteral("本）");
}

// The points hold shares from 0 to 1 and the axis shows percent, so 0.25 is drawn at 25.
QLineSeries* CurveSeries(const MatchWinCurve& curve) {
    auto* series = new QLineSeries;
    series->setName(Text(IntegerText(curve.firstTo)) + QStringLiteral("本先取"));
    for (const SampledPoint& p : curve.points)
        series->append(p.x, p.y * 100);
    return series;
}

// Each point lies at the run's per-game rate, already in percent, and its share of matches won: 30
// of 40 matches give 75.
QScatterSeries* SweepPoints(const std::vector<SetRunCounts>& sweep) {
    auto* series = new QScatterSeries;
    series->setName(QStringLiteral("前回の連続処理"));
    series->setMarkerSize(kPointSize);
    for (const SetRunCounts& point : sweep) {
        // A point without matches has no share and would divide by zero.
        if (point.Matches() == 0)
            continue;
        const double share =
            static_cast<double>(point.matchesWon) / static_cast<double>(point.Matches());
        series->append(point.winRate, share * 100);
    }
    return series;
}

} // namespace

QChart* MakeMatchWinChart(const ExactPageInputs& inputs, const std::vector<MatchWinCurve>& curves,
                          const std::vector<SetRunCounts>& sweep) {
    QChart* chart = MakeStyledChart(QStringLiteral("1本の勝率と1試合ごとの勝率（理論値）") +
                                    HandicapTitle(inputs.exact));
    // Both axes are added before the first series, because AddSeries binds a series to the axes
    // the chart has at that moment.
    QValueAxis* x =
        AddValueAxis(*chart, Qt::AlignBottom, QStringLiteral("1本の勝率（％）"), 0, 100, "%.0f");
    // Eleven ticks over 0 to 100 put one at every ten percent.
    x->setTickCount(11);
    QValueAxis* y = AddValueAxis(*chart, Qt::AlignLeft, QStringLiteral("1試合ごとの勝率（％）"), 0,
                                 100, "%.0f");
    y->setTickCount(11);
    // ComputeExactChartValues stops at kCurveColourCount curves, which keeps this index within the
    // colours.
    for (size_t i = 0; i < curves.size(); ++i) {
        QLineSeries* curve = CurveSeries(curves[i]);
        AddSeries(*chart, curve);
        // Set after adding: adding gives the theme's colour.
        curve->setColor(CurveColour(static_cast<int>(i)));
    }
    // An empty sweep would otherwise leave a legend entry without points.
    if (!sweep.empty())
        AddSeries(*chart, SweepPoints(sweep));
    return chart;
}
