#pragma once
// The head-to-head page: my record against each opponent from the replays of the tally page's
// folder, as a sortable table with a name filter, the picked opponent's months as a chart and
// matches as a list, the sheet's save, and the estimate handed to the simulation page. The
// table is made by a job; changing my pattern, the dates or the minimum games afterwards
// recomputes it from the replay index alone. The page shows only a table it can vouch for: each
// run has its own outcome, a run that fails or is aborted leaves the table on show as it was, and
// the status line names where that table came from. Everything that reads the index or computes
// odds runs off the GUI thread, and its answer is applied only while it is still wanted.
#include "app/pages/record/MatchList.h"
#include "app/pages/record/RecordSource.h"
#include "app/widgets/QtModalMessage.h"
#include "app/window/BackgroundWorker.h"
#include "record/RecordFilter.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CFileINI;
class CQtLogPane;
class JobController;
class OpponentSortProxy;
class OpponentTableModel;
class QChartView;
class QComboBox;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class RecordStatusLabel;
struct OpponentOdds;
struct RecordTable;
struct TableAnswer;

class CDlgHR : public QWidget {
    Q_OBJECT

public:
    // firstTo gives the simulation page's first-to value as it is now.
    CDlgHR(JobController& jobs, std::function<int()> firstTo, QWidget* parent);
    ~CDlgHR() override;

    void RestoreSettings(CFileINI& settings);
    void SaveSettings(CFileINI& settings);

    // Checks the inputs, remembers my pattern and starts the job: 0 when started, -1 when a job
    // runs or an input is wrong (the log says which).
    int StartRecord();
    // Asks for the table anew from the index with the page's inputs; reads no replay.
    void Recompute();
    // The simulation page's first-to value has changed: the chances follow it.
    void FollowFirstTo();
    // The save action: 0 when the sheet is being written (the log says when it is).
    int SaveSheet();
    // Some answer from the index or some odds are still to come.
    bool IsWorking() const;

    QTableView& GetTable() const { return *table; }
    QTreeWidget& GetMatches() const { return *matches; }
    QChartView& GetChart() const { return *chart; }
    RecordStatusLabel& GetStatus() const { return *status; }
    CQtLogPane& GetLogPane() const { return *logPane; }

signals:
    // The picked line's per-game win rate, in percent with two decimals.
    void SimulateAtRate(const QString& percent);

private:
    struct RecordRun;
    struct ShownMatches;
    // How the table on show stands against what was asked last.
    enum class ShownState { Current, Preparing, RunFailed, RunAborted, Recomputing, NotRecomputed };

    void CreateViews();
    void Connect();
    void ConnectRecompute();
    bool ReadFilter(RecordFilter& filter);
    bool PatternCompiles(const std::u16string& pattern);
    void Log(const std::u16string& text);
    void TakeRunOutcome();
    void PrepareTable(RecordTable table, const RecordSource& source);
    void TakeRecompute(TableAnswer& answer, const RecordSource& source, int atFirstTo);
    void ShowTable(const RecordTable& shownTable, int atFirstTo, std::vector<OpponentOdds> odds,
                   const RecordSource& source);
    void ShowState(ShownState state);
    int PickedRow() const;
    void ShowPicked();
    void TakeMatches(ShownMatches& answer, const std::optional<QString>& whom);
    void OpenMatch(QTreeWidgetItem* item);
    void HandOverEstimate();

    JobController& jobs;
    std::function<int()> firstTo;
    QtModalMessage patternMessage;
    CQtLogPane* logPane = nullptr;
    QComboBox* myPattern = nullptr;
    RecordStatusLabel* status = nullptr;
    QTableView* table = nullptr;
    QChartView* chart = nullptr;
    QTreeWidget* matches = nullptr;
    OpponentTableModel* model = nullptr;
    OpponentSortProxy* proxy = nullptr;

    std::string indexPath;
    // The run in progress, with the outcome its job leaves.
    std::unique_ptr<RecordRun> run;
    // The table on show and what it was made from; the recomputes and the match lists use the
    // same folder, even after the tally page's folder has changed.
    bool hasTable = false;
    RecordSource shown;
    ShownState shownState = ShownState::Current;
    // Counts the tables shown: an answer about an earlier one is dropped.
    int tableSerial = 0;
    // The filters asked for last, which the next answer will be made with.
    RecordFilter wanted;
    bool recomputeWhenShown = false;
    // The first-to value the chances were last asked at.
    int chancesAsked = 0;
    // A pattern that was refused is not announced again until it is changed.
    std::u16string refusedPattern;
    BackgroundWorker tableWork;
    BackgroundWorker chanceWork;
    BackgroundWorker matchWork;
    BackgroundWorker saveWork;
};
