// The challenger chart: the exact share of worlds that have won by each week, sampled over the
// weeks where it still changes, and the last run's weekly shares.
#include "analysis/ChallengerOdds.h"
#include "analysis/CurveSampling.h"
#include "analysis/ExactText.h"
#include "app/pages/exact/ExactCharts.h"
#include "app/widgets/ChartStyle.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// Past this share the curve is flat to the eye; the axis ends there unless the run went on.
constexpr long double kVisibleShare = 0.9999L;
// The axis spans at least this many weeks, unless the whole challenge is shorter.
constexpr int64_t kFewestWeeksShown = 10;
constexpr double kPointSize = 7;

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Picks the last week of the axis. It starts from the week that reaches kVisibleShare, or the
// whole challenge if none does, and a run may push it further out. With 500 weeks, the share
// reached at week 40 and a run entry at week 60, the axis ends at 60. With the share reached at
// week 3 and no run it ends at 10, or at 5 if the challenge has only 5 weeks.
int64_t LastWeekShown(const CChallengerCurve& curve,
                      const std::optional<ChallengerRunCounts>& run) {
    int64_t last = curve.Weeks();
    if (auto reach = curve.WeeksToReach(kVisibleShare); reach && *reach < last)
        last = *reach;
    // The entry before the last one decides how far the run went, so a run with fewer than two
    // entries leaves the axis alone.
    if (run && run->weekly.size() > 1)
        last = std::max<int64_t>(last, run->weekly[run->weekly.size() - 2].week);
    return std::min<int64_t>(curve.Weeks(), std::max(last, kFewestWeeksShown));
}

QLineSeries* ExactShares(const CChallengerCurve& curve, int64_t lastWeek) {
    auto share = [&curve](double week) {
        return static_cast<double>(curve.ShareWonByWeek(static_cast<int64_t>(week)));
    };
    // The curve has values only at whole weeks and the lambda cuts off fractions, so the sampler
    // must stay on whole x values.
    SamplingLimits limits;
    limits.wholeX = true;
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("理論値"));
    for (const SampledPoint& p : SampleCurve(share, 0, static_cast<double>(lastWeek), limits))
        series->append(p.x, p.y * 100);
    return series;
}

// The legend names the run's own inputs, since those on the page may have changed since. A week at
// which 25 of 200 worlds had won becomes a point at 12.5.
QScatterSeries* RunShares(const ChallengerRunCounts& run, int64_t lastWeek) {
    auto* series = new QScatterSeries;
    series->setName(QStringLiteral("前回のシミュレーション（週") +
                    Text(IntegerText(run.challengesPerWeek)) + QStringLiteral("回／") +
                    Text(RateText(run.winRate)) + QStringLiteral("％／") +
                    Text(IntegerText(run.firstTo)) + QStringLiteral("先）"));
    series->setMarkerSize(kPointSize);
    for (const WeekShare& share : run.weekly) {
        // Without worlds the share would divide by zero, and weeks past the axis have no place in
        // the chart.
        if (run.worlds == 0 || share.week > lastWeek)
            continue;
        const double part = static_cast<double>(share.worldsWon) / static_cast<double>(run.worlds);
        series->append(static_cast<double>(share.week), part * 100);
    }
    return series;
}

} // namespace

QChart* MakeChallengerChart(const ExactInputs& in, const std::optional<MatchOdds>& challenge,
                            const std::optional<ChallengerRunCounts>& run) {
    // Without odds for the challenge the chart is only a title that gives the longest match
    // computed, with no axes or series.
    if (!challenge)
        return MakeStyledChart(QStringLiteral("アイドルデビューした平行世界の割合：理論値は") +
                               Text(IntegerText(kLongestExactMatch)) +
                               QStringLiteral("本先取まで計算します"));
    const CChallengerCurve curve(*challenge, in.challengesPerWeek, in.weeks);
    const int64_t lastWeek = LastWeekShown(curve, run);
    QChart* chart = MakeStyledChart(QStringLiteral("アイドルデビューした平行世界の割合（週") +
                                    Text(IntegerText(curve.PerWeek())) + QStringLiteral("回／") +
                                    Text(RateText(in.winRate)) + QStringLiteral("％／") +
                                    Text(IntegerText(MatchRuleFor(in.firstTo, 0, 0).winsNeeded)) +
                                    QStringLiteral("先）"));
    QValueAxis* x = AddValueAxis(*chart, Qt::AlignBottom, QStringLiteral("週"), 0,
                                 static_cast<double>(lastWeek), "%.0f");
    // This may round the end of the axis up past lastWeek; the curve still stops at lastWeek.
    x->applyNiceNumbers();
    QValueAxis* y =
        AddValueAxis(*chart, Qt::AlignLeft, QStringLiteral("割合（％）"), 0, 100, "%.0f");
    y->setTickCount(11);
    AddSeries(*chart, ExactShares(curve, lastWeek));
    if (run)
        AddSeries(*chart, RunShares(*run, lastWeek));
    return chart;
}
