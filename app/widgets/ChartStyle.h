#pragma once
// What the charts of the pages share: fonts of the page, a titled value axis, percent texts.
#include <QColor>
#include <QString>

class QAbstractSeries;
class QChart;
class QValueAxis;

// A chart with the page's fonts and title.
QChart* MakeStyledChart(const QString& title);
// A value axis from low to high, titled, attached to the chart on one side.
QValueAxis* AddValueAxis(QChart& chart, Qt::Alignment side, const QString& title, double low,
                         double high, const char* labelFormat);
// Adds the series and binds it to every axis of the chart.
void AddSeries(QChart& chart, QAbstractSeries* series);

// The most curves a chart draws; each gets a colour of its own.
constexpr int kCurveColourCount = 12;
// The colour of curve index (0 .. kCurveColourCount - 1); the chart theme's own palette repeats
// from the sixth curve.
QColor CurveColour(int index);
