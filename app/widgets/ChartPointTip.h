#pragma once
// The numbers of a chart's point under the pointer, as a tooltip of the chart's view: shown at
// once, and again each time the resting pointer makes the view ask for its tooltip (the chart's
// scene has none of its own and would take it away).
#include <QObject>
#include <QString>

class QChartView;

class ChartPointTip : public QObject {
public:
    // The view's tip, made on first use; it lives as long as the view.
    static ChartPointTip& Of(QChartView& view);

    void Show(const QString& shown);
    // Takes the tip away if it is shown.
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ChartPointTip(QChartView& view);

    QChartView& view;
    QString text;
};
