/*
 * Builds charts whose title, legend and axes share the page font, and ties series to their axes. A
 * caller makes the chart first, then adds the axes and after them the series, because a series is
 * bound to the axes present when it is added.
 */
#include "app/widgets/ChartStyle.h"

#include "app/widgets/DialogUnits.h"

#include <QAbstractSeries>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

namespace {

// Twelve hues that stay apart on white and from one another.
constexpr QRgb kCurveColours[kCurveColourCount] = {
    0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b,
    0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf, 0x000080, 0xffbf00,
};

QFont SmallerPageFont() {
    QFont font = PageFont();
    // The page font has 9 points, so legends and axis texts get 8.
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
    // The chart takes ownership of the axis here; the returned pointer is for further settings
    // only.
    chart.addAxis(axis, side);
    return axis;
}

void AddSeries(QChart& chart, QAbstractSeries* series) {
    // The series must belong to the chart before an axis can be attached to it.
    chart.addSeries(series);
    for (QAbstractAxis* axis : chart.axes())
        series->attachAxis(axis);
}

QColor CurveColour(int index) {
    // Index 12 takes the first colour again; the index must not be negative.
    return QColor::fromRgb(kCurveColours[index % kCurveColourCount]);
}
