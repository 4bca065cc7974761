/*
 * Creates charts in the page's fonts and attaches axes and series to them. Callers add the axes
 * before the series, because AddSeries binds a series to the axes present at that moment. The
 * chart takes ownership of both, so the returned axis pointer is only for further adjustment.
 */
#include "app/pages/exact/ChartStyle.h"

#include "app/widgets/DialogUnits.h"

#include <QAbstractSeries>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

namespace {

QFont SmallerPageFont() {
    QFont font = PageFont();
    font.setPointSizeF(font.pointSizeF() - 1);
    return font;
}

} // namespace

QChart* MakeStyledChart(const QString& title) {
    auto* chart = new QChart;
    QFont titleFont = PageFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitle(title);
    chart->legend()->setFont(SmallerPageFont());
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QValueAxis* AddValueAxis(QChart& chart, Qt::Alignment side, const QString& title, double low,
                         double high, const char* labelFormat) {
    auto* axis = new QValueAxis;
    axis->setRange(low, high);
    axis->setTitleText(title);
    axis->setTitleFont(SmallerPageFont());
    axis->setLabelsFont(SmallerPageFont());
    axis->setLabelFormat(QString::fromLatin1(labelFormat));
    chart.addAxis(axis, side);
    return axis;
}

void AddSeries(QChart& chart, QAbstractSeries* series) {
    // The series has to belong to the chart before attachAxis can bind it to one of the chart's
    // axes.
    chart.addSeries(series);
    for (QAbstractAxis* axis : chart.axes())
        series->attachAxis(axis);
}
