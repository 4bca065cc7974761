#include "app/pages/record/MonthChart.h"

#include "app/widgets/ChartStyle.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr QRgb kRateColour = 0x1f77b4;
constexpr QRgb kBandColour = 0x401f77b4; // the rate's hue, mostly see-through
constexpr QRgb kGamesColour = 0xc8c8c8;
constexpr QRgb kGamesLabelColour = 0x505050;
// Room above the highest bar, so the rate line is not hidden behind it.
constexpr double kGamesHeadroom = 2.5;
// The most month names the axis shows, and the most bars with their number on top.
constexpr size_t kNamedMonths = 18;
constexpr size_t kFlatNames = 4;
// Half a month's room on the month axis, in months.
constexpr double kBandHalfWidth = 0.4;

// Every month has its place; only so many are named that their names do not overlap.
QCategoryAxis* AddMonthAxis(QChart& chart, const std::vector<MonthRecord>& months) {
    auto* axis = new QCategoryAxis;
    // A few months: each named, upright. Many: a few names lying flat, each given the width of
    // the months up to the next name (a name is cut to the room it has).
    const bool few = months.size() <= kNamedMonths;
    const size_t step = few ? 1 : (months.size() + kFlatNames - 1) / kFlatNames;
    for (size_t i = 0; i < months.size(); i += step)
        axis->append(QString::fromStdString(months[i].month), static_cast<double>(i));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(-0.5, static_cast<double>(months.size()) - 0.5);
    axis->setLabelsAngle(few ? -90 : 0);
    axis->setGridLineVisible(false);
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

void AddGames(QChart& chart, const std::vector<MonthRecord>& months, QAbstractAxis* x) {
    long long most = 1;
    auto* games = new QBarSet(QString::fromUtf16(kMonthGamesSeries));
    for (const MonthRecord& month : months) {
        const long long count = month.gamesWon + month.gamesLost;
        most = std::max(most, count);
        games->append(static_cast<double>(count));
    }
    games->setColor(QColor::fromRgb(kGamesColour));
    games->setBorderColor(QColor::fromRgb(kGamesColour));
    auto* series = new QBarSeries;
    series->append(games);
    // The number of games stands on each bar, so a month's weight can be read off exactly, as
    // long as the bars are wide enough for it.
    series->setLabelsVisible(months.size() <= kNamedMonths);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    games->setLabelColor(QColor::fromRgb(kGamesLabelColour));
    QValueAxis* count = AddValueAxis(chart, Qt::AlignRight, QStringLiteral("ゲーム数"), 0,
                                     static_cast<double>(most) * kGamesHeadroom, "%d");
    count->setGridLineVisible(false);
    Attach(chart, series, x, count);
}

void AddRate(QChart& chart, const std::vector<MonthRecord>& months, QAbstractAxis* x) {
    QValueAxis* percent = AddValueAxis(chart, Qt::AlignLeft, QStringLiteral("%"), 0, 100, "%d");
    // The band's edges are no series of the chart: the band owns them, or nothing would.
    auto* band = new QAreaSeries;
    auto* low = new QLineSeries(band);
    auto* high = new QLineSeries(band);
    auto* rate = new QLineSeries;
    for (size_t i = 0; i < months.size(); ++i) {
        const double at = static_cast<double>(i);
        // The band spans its month's bar, so a month alone still shows its interval.
        for (double edge : {at - kBandHalfWidth, at + kBandHalfWidth}) {
            low->append(edge, static_cast<double>(months[i].interval.low * 100));
            high->append(edge, static_cast<double>(months[i].interval.high * 100));
        }
        rate->append(at, static_cast<double>(months[i].gameWinRate * 100));
    }
    band->setUpperSeries(high);
    band->setLowerSeries(low);
    band->setName(QString::fromUtf16(kMonthBandSeries));
    band->setColor(QColor::fromRgba(kBandColour));
    band->setBorderColor(QColor::fromRgba(kBandColour));
    Attach(chart, band, x, percent);
    rate->setName(QString::fromUtf16(kMonthRateSeries));
    rate->setColor(QColor::fromRgb(kRateColour));
    rate->setPointsVisible(true);
    Attach(chart, rate, x, percent);
}

} // namespace

void ShowMonthChart(QChartView& view, const QString& title,
                    const std::vector<MonthRecord>& months) {
    QChart* chart = MakeStyledChart(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (!months.empty()) {
        QAbstractAxis* x = AddMonthAxis(*chart, months);
        AddGames(*chart, months, x);
        AddRate(*chart, months, x);
    }
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}
