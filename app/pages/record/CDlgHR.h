#pragma once
// The head-to-head page: my record against each opponent from the replays of the tally page's
// folder, as a sortable table with a name filter, the picked opponent's months as a chart and
// matches as a list, the sheet's save, and the estimate handed to the simulation page. The
// table is made by a job; changing my pattern, the dates or the minimum games afterwards
// recomputes it from the replay index alone.
#include "app/widgets/QtModalMessage.h"
#include "record/RecordFilter.h"
#include "record/RecordJob.h"

#include <QWidget>
#include <functional>
#include <string>

class CFileINI;
class CQtLogPane;
class JobController;
class OpponentSortProxy;
class OpponentTableModel;
class QChartView;
class QComboBox;
class QLabel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class CSqliteDatabase;

// The columns of the match list; the opponent shows only for the total's line.
enum MatchListColumn { kPlayedColumn, kOpponentColumn, kScoreColumn, kPathColumn };

class CDlgHR : public QWidget {
    Q_OBJECT

public:
    // firstTo gives the simulation page's first-to value as it is now.
    CDlgHR(JobController& jobs, std::function<int()> firstTo, QWidget* parent);
    ~CDlgHR() override;

    void RestoreSettings(CFileINI& settings);
    void SaveSettings(CFileINI& settings);

    // Remembers my pattern and starts the job: 0 when started, -1 when a job runs or an input
    // is wrong (the log says which).
    int StartRecord();
    // Builds the table anew from the index with the page's inputs; reads no replay.
    void Recompute();
    // The simulation page's first-to value has changed: the chances follow it.
    void FollowFirstTo();
    // The save action: 0 when the sheet was written.
    int SaveSheet();

    QTableView& GetTable() const { return *table; }
    QTreeWidget& GetMatches() const { return *matches; }
    QChartView& GetChart() const { return *chart; }
    QLabel& GetStatus() const { return *status; }
    CQtLogPane& GetLogPane() const { return *logPane; }

signals:
    // The picked line's per-game win rate, in percent with two decimals.
    void SimulateAtRate(const QString& percent);

private:
    void CreateViews();
    void Connect();
    void ConnectRecompute();
    bool ReadFilter(RecordFilter& filter);
    void Log(const std::u16string& text);
    int WithIndex(const std::function<int(CSqliteDatabase&)>& use);
    void TakeJobOutcome();
    void ShowTable(const RecordTable& shown);
    void ShowStatus();
    int PickedRow() const;
    void ShowPicked();
    // Every opponent's matches when opponent is null.
    void ShowMatchList(const std::u16string* opponent);
    void OpenMatch(QTreeWidgetItem* item);
    void HandOverEstimate();

    JobController& jobs;
    std::function<int()> firstTo;
    QtModalMessage patternMessage;
    CQtLogPane* logPane = nullptr;
    QComboBox* myPattern = nullptr;
    QLabel* status = nullptr;
    QTableView* table = nullptr;
    QChartView* chart = nullptr;
    QTreeWidget* matches = nullptr;
    OpponentTableModel* model = nullptr;
    OpponentSortProxy* proxy = nullptr;

    std::string indexPath;
    RecordOutcome outcome;
    bool jobStarted = false;
    // What the table on show was made from: the recomputes and the match lists use the same
    // folder, even after the tally page's folder has changed.
    bool hasTable = false;
    std::u16string shownFolder;
    bool shownRecursive = false;
    RecordFilter shownFilter;
};
