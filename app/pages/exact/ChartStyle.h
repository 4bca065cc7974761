#pragma once
// What the three charts share: fonts of the page, a titled value axis, percent texts.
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
