/*
 * Builds a complete Qt chart and then swaps it into the view. ShowRecordChart groups the months
 * into periods, lays out a time axis counted in month numbers, adds the games as bars on a
 * right-hand count axis, then the win rate on a left-hand percent axis. Axes enter the chart
 * before the series that use them, and series added later are drawn over earlier ones. Replace
 * puts the new chart in place and frees the former one.
 */
#include "app/pages/record/RecordChart.h"

#include "app/widgets/ChartPointTip.h"
#include "app/widgets/ChartStyle.h"
#include "record/ChartScale.h"
#include "record/RecordNumbers.h"
#include "record/RecordPeriods.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <map>

namespace {

constexpr QRgb kRateColour = 0x1f77b4;
// The top byte 0x40 is the alpha, 64 of 255. It counts only through QColor::fromRgba; fromRgb
// would paint the band opaque over the bars.
constexpr QRgb kBandColour = 0x401f77b4; // the rate's hue, mostly see-through
constexpr QRgb kGamesColour = 0xc8c8c8;
constexpr QRgb kGamesLabelColour = 0x505050;
// Room above the highest bar, so the rate line is not hidden behind it.
constexpr long long kGamesHeadroomHalves = 5;
constexpr int kCountIntervals = 5;
constexpr int kTimeMarks = 6;
// The most bars with their number on top; a bar leaves this share of its period free each side.
constexpr size_t kNumberedBars = 18;
constexpr double kBarInset = 0.1;
constexpr qreal kPointSize = 8;

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

QString Percent(long double rate) {
    return QString::fromStdString(TwoDecimalPercent(rate));
}

QString Title(const std::optional<QString>& opponent, int months) {
    const QString whom =
        opponent ? *opponent + QStringLiteral("との") : QStringLiteral("全対戦相手との");
    const QString each = months == 1   ? QStringLiteral("月")
                         : months == 3 ? QStringLiteral("四半期")
                                       : QStringLiteral("年");
    return whom + each + QStringLiteral("ごとのゲーム勝率");
}

long long Games(const PeriodRecord& period) {
    return period.gamesWon + period.gamesLost;
}

// Dividing by 2.0 keeps the half month: a quarter from month 24 has its middle at 25.5, a single
// month at 24.5.
double Middle(const RecordPeriods& grouping, const PeriodRecord& period) {
    return period.first + grouping.months / 2.0;
}

// The arg calls bind to the last literal alone, so a percent sign in the text before it is never
// taken for a place marker.
QString Describe(const RecordPeriods& grouping, const PeriodRecord& period) {
    return Text(PeriodName(grouping, period)) + QStringLiteral("\nゲーム勝率 ") +
           Percent(period.gameWinRate) + QStringLiteral("%（95%区間 ") +
           Percent(period.interval.low) + QStringLiteral("～") + Percent(period.interval.high) +
           QStringLiteral("%）\n%1ゲーム（%2勝%3敗）・%4試合")
               .arg(Games(period))
               .arg(period.gamesWon)
               .arg(period.gamesLost)
               .arg(period.matches);
}

// The series has to be in the chart before axes can be attached to it. The chart owns it from here
// on, and its legend markers exist only now.
void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

QCategoryAxis* AddTimeAxis(QChart& chart, const RecordPeriods& grouping) {
    // front() and back() need at least one period, which ShowRecordChart checks. The axis ends
    // where the last period does: a last quarter from month 24 ends it at 27.
    const MonthNumber from = grouping.periods.front().first;
    const MonthNumber to = grouping.periods.back().first + grouping.months;
    auto* axis = new QCategoryAxis;
    for (const AxisMark& mark : MonthAxisMarks(from, to, kTimeMarks))
        axis->append(QString::fromStdString(mark.label), mark.at);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(from, to);
    axis->setGridLineVisible(false);
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
}

// The count axis ends at a whole step above the highest bar with room to spare.
QValueAxis* AddCountAxis(QChart& chart, long long most) {
    // This is 2.5 times the highest bar, rounded up: 7 games give (35 + 1) / 2 = 18. Were the step
    // 5, the top would be (18 + 4) / 5 * 5 = 20.
    const long long wanted = (most * kGamesHeadroomHalves + 1) / 2;
    const long long step = CountStep(wanted, kCountIntervals);
    const long long top = (wanted + step - 1) / step * step;
    QValueAxis* count = AddValueAxis(chart, Qt::AlignRight, QStringLiteral("ゲーム数"), 0,
                                     static_cast<double>(top), "%d");
    count->setTickType(QValueAxis::TicksDynamic);
    count->setTickAnchor(0);
    count->setTickInterval(static_cast<double>(step));
    count->setGridLineVisible(false);
    return count;
}

// The games as bars drawn by one area; their numbers stand on them while there are few.
void AddGames(QChart& chart, const RecordPeriods& grouping, QAbstractAxis* time) {
    auto* bars = new QAreaSeries;
    // The outline itself never joins the chart, so its parent, the area, has to free it.
    auto* outline = new QLineSeries(bars);
    auto* numbers = new QScatterSeries;
    // Starting at 1 leaves the count axis some height even when no period has games.
    long long most = 1;
    for (const PeriodRecord& period : grouping.periods) {
        const double games = static_cast<double>(Games(period));
        // Each bar rises from zero and returns to it, so the outline runs along zero between bars.
        // A quarter from month 24 spans 24.3 to 26.7.
        const double left = period.first + kBarInset * grouping.months;
        const double right = period.first + (1 - kBarInset) * grouping.months;
        *outline << QPointF(left, 0) << QPointF(left, games) << QPointF(right, games)
                 << QPointF(right, 0);
        *numbers << QPointF(Middle(grouping, period), games);
        most = std::max(most, Games(period));
    }
    bars->setUpperSeries(outline);
    bars->setName(QString::fromUtf16(kRecordGamesSeries));
    bars->setColor(QColor::fromRgb(kGamesColour));
    bars->setBorderColor(QColor::fromRgb(kGamesColour));
    QValueAxis* count = AddCountAxis(chart, most);
    Attach(chart, bars, time, count);
    numbers->setMarkerSize(0);
    numbers->setColor(Qt::transparent);
    numbers->setBorderColor(Qt::transparent);
    numbers->setPointLabelsFormat(QStringLiteral("@yPoint"));
    numbers->setPointLabelsColor(QColor::fromRgb(kGamesLabelColour));
    numbers->setPointLabelsVisible(grouping.periods.size() <= kNumberedBars);
    Attach(chart, numbers, time, count);
    HideFromLegend(chart, numbers);
}

// One run of periods that follow each other: a piece of the line and of the band.
struct RateRun {
    QLineSeries* line;
    QAreaSeries* band;
};

// Nothing owns the line and the band until Attach hands them to the chart. Every run gets the same
// names, so one legend entry can stand for all.
RateRun StartRun() {
    RateRun run{new QLineSeries, new QAreaSeries};
    // The band's edges are no series of the chart: the band owns them, or nothing would.
    run.band->setLowerSeries(new QLineSeries(run.band));
    run.band->setUpperSeries(new QLineSeries(run.band));
    run.line->setName(QString::fromUtf16(kRecordRateSeries));
    run.line->setColor(QColor::fromRgb(kRateColour));
    run.band->setName(QString::fromUtf16(kRecordBandSeries));
    run.band->setColor(QColor::fromRgba(kBandColour));
    run.band->setBorderColor(QColor::fromRgba(kBandColour));
    return run;
}

// Rates are fractions and the axis is in percent, so 0.55 is drawn at 55. A quarter from month 24
// gives the band points at 24 and 27, and the line one point at 25.5. The next quarter's band
// starts at 27 too, so the band steps there without a gap.
void Extend(const RateRun& run, const RecordPeriods& grouping, const PeriodRecord& period) {
    // The band spans its period, so a period alone still shows its interval.
    for (double edge : {double(period.first), double(period.first + grouping.months)}) {
        run.band->lowerSeries()->append(edge, static_cast<double>(period.interval.low * 100));
        run.band->upperSeries()->append(edge, static_cast<double>(period.interval.high * 100));
    }
    run.line->append(Middle(grouping, period), static_cast<double>(period.gameWinRate * 100));
}

// A run ends at a period without games and wherever the next period does not follow the last one
// kept. Games of 12, 0, 8 and 5 in successive periods give two runs, {12} and {8, 5}.
std::vector<RateRun> RateRuns(const RecordPeriods& grouping) {
    std::vector<RateRun> runs;
    const PeriodRecord* previous = nullptr;
    for (const PeriodRecord& period : grouping.periods) {
        if (Games(period) == 0) {
            previous = nullptr;
            continue;
        }
        // The first period with games finds previous null, so runs has an element before back() is
        // called.
        if (!previous || !Follows(grouping, *previous, period))
            runs.push_back(StartRun());
        Extend(runs.back(), grouping, period);
        previous = &period;
    }
    return runs;
}

// The rate's points, each telling its period's numbers while the pointer is on it.
QScatterSeries* HoverPoints(const RecordPeriods& grouping, QChartView& view) {
    auto* points = new QScatterSeries;
    std::map<double, QString> texts;
    for (const PeriodRecord& period : grouping.periods) {
        if (Games(period) == 0)
            continue;
        // One double serves as both the point's x and the map's key, so that the handler's exact
        // lookup can match.
        const double at = Middle(grouping, period);
        points->append(at, static_cast<double>(period.gameWinRate * 100));
        texts[at] = Describe(grouping, period);
    }
    points->setMarkerSize(kPointSize);
    points->setColor(QColor::fromRgb(kRateColour));
    points->setBorderColor(QColor::fromRgb(kRateColour));
    // The handler copies texts because the map ends with this function. It holds view by
    // reference, so the view has to outlive the points; the connection itself ends with them.
    QObject::connect(points, &QXYSeries::hovered, points,
                     [texts, &view](const QPointF& point, bool entered) {
                         const auto text = texts.find(point.x());
                         if (entered && text != texts.end())
                             ChartPointTip::Of(view).Show(text->second);
                         else
                             ChartPointTip::Of(view).Hide();
                     });
    return points;
}

void AddRate(QChart& chart, const RecordPeriods& grouping, QAbstractAxis* time, QChartView& view) {
    QValueAxis* percent = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("%"), 0, 100, "%d");
    const std::vector<RateRun> runs = RateRuns(grouping);
    // All bands go in before the first line, so that no band covers a line.
    for (const RateRun& run : runs)
        Attach(chart, run.band, time, percent);
    for (const RateRun& run : runs)
        Attach(chart, run.line, time, percent);
    // One entry each in the legend, however many pieces.
    for (size_t i = 1; i < runs.size(); ++i) {
        HideFromLegend(chart, runs[i].band);
        HideFromLegend(chart, runs[i].line);
    }
    QScatterSeries* points = HoverPoints(grouping, view);
    Attach(chart, points, time, percent);
    HideFromLegend(chart, points);
}

// The tip goes first, as it may describe a point of the chart about to be deleted. setChart leaves
// the former chart to the caller, so it is deleted here, once the view has let go of it.
void Replace(QChartView& view, QChart* chart) {
    ChartPointTip::Of(view).Hide();
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}

} // namespace

void ShowRecordChart(QChartView& view, const std::optional<QString>& opponent,
                     const std::vector<MonthRecord>& months, const QString& note) {
    const RecordPeriods grouping = GroupIntoPeriods(months);
    QChart* chart = MakeStyledChart(Title(opponent, grouping.months) + note);
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (!grouping.periods.empty()) {
        QAbstractAxis* time = AddTimeAxis(*chart, grouping);
        AddGames(*chart, grouping, time);
        AddRate(*chart, grouping, time, view);
    }
    Replace(view, chart);
}

void ClearRecordChart(QChartView& view) {
    Replace(view, MakeStyledChart(QString()));
}
