#pragma once
// The exact-values page: the exact probabilities for the simulation page's current inputs as a
// small tree, how accurate the last simulations were, and three charts that can be saved as PNG.
// It follows the simulation page as the user types, and the last runs once their job has ended.
#include "app/pages/exact/ExactCharts.h"
#include "app/pages/exact/ExactTree.h"
#include "simulation/LastRunResults.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

class CFileINI;
class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;

class CDlgEX : public QWidget {
public:
    // readInputs gives the simulation page's inputs as they are now.
    CDlgEX(std::function<ExactPageInputs()> readInputs, QWidget* parent);
    ~CDlgEX() override;

    void RestoreSettings(CFileINI& settings);
    void SaveSettings(CFileINI& settings);

    // The results the last jobs left; called once a job has ended.
    void ShowLastRun(const LastRunResults& results);
    // The simulation page's inputs have changed: brought up to date soon, or once shown.
    void ScheduleRefresh();
    // Reads the simulation page now and rebuilds the tree and the charts.
    void Refresh();
    // The PNG action of the chart shown: 0 when saved.
    int SaveShownChart();

    QTreeWidget& GetTree() const { return *tree; }
    QChartView& GetChartView(int index) const { return *views[index]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateTreeAndCharts();
    void FillChartChoice();
    void Connect();
    void RefreshTree(const ExactPageInputs& inputs);
    void RefreshCharts(const ExactPageInputs& inputs);
    int SaveChart(int index);

    std::function<ExactPageInputs()> readInputs;
    QTreeWidget* tree = nullptr;
    QComboBox* chartChoice = nullptr;
    QStackedWidget* charts = nullptr;
    QChartView* views[ExactChartCount] = {};
    QLabel* saveStatus = nullptr;
    QTimer refreshDelay;
    LastRunResults lastRun;
    std::vector<TreeBlock> accuracy;
    QString pngFolder;
    bool stale = true;
};
