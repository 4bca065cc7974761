#pragma once
// The exact-values page: the exact probabilities for the simulation page's current inputs as a
// small tree, how accurate the last simulations were, and three charts that can be saved as PNG.
// It follows the simulation page as the user types, and the last runs once their job has ended.
// The values are computed off the GUI thread (a match of a billion games takes most of a
// second); what is shown stays until the values for the newest inputs are there.
#include "app/pages/exact/ExactCharts.h"
#include "app/pages/exact/ExactTree.h"
#include "app/window/BackgroundWorker.h"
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
    // Reads the simulation page now; the tree and the charts follow once their values are
    // computed.
    void Refresh();
    // The tree and the charts show the simulation page's inputs as they were last read.
    bool IsUpToDate() const { return !stale && valueWork.IsIdle(); }
    // The PNG action of the chart shown: 0 when saved, -1 when not, 1 when it is saved (or not)
    // once the values for the current inputs are shown.
    int SaveShownChart();

    QTreeWidget& GetTree() const { return *tree; }
    QChartView& GetChartView(int index) const { return *views[index]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateTreeAndCharts();
    void FillChartChoice();
    void Connect();
    struct PageValues;
    void Show(const PageValues& shown);
    void ShowCharts(const PageValues& shown);
    int SaveChart(int index);

    std::function<ExactPageInputs()> readInputs;
    QTreeWidget* tree = nullptr;
    QComboBox* chartChoice = nullptr;
    QStackedWidget* charts = nullptr;
    QChartView* views[ExactChartCount] = {};
    QLabel* saveStatus = nullptr;
    QTimer refreshDelay;
    // Greys the tree and the charts when their values take long.
    QTimer slowValues;
    BackgroundWorker valueWork;
    // The chart to save once the values are shown; -1 for none.
    int pendingSave = -1;
    LastRunResults lastRun;
    std::vector<TreeBlock> accuracy;
    QString pngFolder;
    bool stale = true;
};
