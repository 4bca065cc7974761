/*
 * Tallies matches by opponent and shows the table with a chart and a match list for the picked
 * line. StartRecord runs a job whose table passes through TakeRunOutcome and PrepareTable to
 * ShowTable; Recompute gets a table for changed filters from the index and ends there too. Slow
 * work runs on background workers, whose answers are applied through the lambdas they return. The
 * fields shown and wanted hold the source of the table on screen and the filter last asked for,
 * while tableSerial marks answers that belong to an older table.
 */
#include "app/pages/record/CDlgHR.h"

#include "app/pages/record/OpponentTableModel.h"
#include "app/pages/record/RecordChart.h"
#include "app/pages/record/RecordPageTable.h"
#include "app/pages/record/RecordPageViews.h"
#include "app/pages/record/RecordQueries.h"
#include "app/pages/record/RecordStatusLabel.h"
#include "app/pages/record/ReplayOpen.h"
#include "app/pages/record/SheetSaveDialog.h"
#include "app/pages/record/TableOdds.h"
#include "app/settings/CFileINI.h"
#include "app/widgets/CEditString.h"
#include "app/widgets/CQtLogPane.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/EnterKey.h"
#include "app/widgets/FolderPicker.h"
#include "app/widgets/PageBuilder.h"
#include "app/widgets/PageControls.h"
#include "app/widgets/PatternHistory.h"
#include "app/window/JobController.h"
#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "platform/AppFolder.h"
#include "platform/FileNames.h"
#include "record/OpponentMonths.h"
#include "record/RecordDays.h"
#include "record/RecordJob.h"
#include "record/RecordMessages.h"
#include "record/RecordNumbers.h"
#include "record/RecordPatterns.h"
#include "record/RecordSheet.h"
#include "record/ReplayIndex.h"
#include "simulation/InputClamp.h"

#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

constexpr const char16_t* kMyHistory = u"自分の名前のリスト";
// ReadFilter and the edit handler in Connect both cut the pattern to this length; they must agree,
// or a refused pattern would not be recognised as the same text.
constexpr int kTextMax = 255;
const QString kDayPlaceholder = QStringLiteral("YYYY-MM-DD");
constexpr const char16_t* kNeedMe = u"自分の名前（正規表現）を入れてほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kBadDay =
    u"期間の日付は2026-01-31みたいな形で入れてほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kDaysReversed =
    u"期間の始めが終わりより後になってるよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kNoTable = u"先に処理を開始して表を作ってほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kNoPick = u"先に表から対戦相手を選んでほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kFromMemory =
    u"この表は索引を使えずにメモリの中で作ったから、条件を変えるときは処理を開始してほしいかな"
    u"ー！ ＞∩（＞ヮ＜）q";
// This text and kOpenFailed follow a file name, while kSheetFailed stands before one.
constexpr const char16_t* kSheetSaved = u"に表を保存したよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kSheetFailed = u"表を保存できなかったよー！ ＞∩（＞ヮ＜）q ";
constexpr const char16_t* kStillSaving =
    u"まだ表を保存してるから、少し待ってほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kOpenFailed =
    u"を開けるプログラムが見つからなかったよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kSheetName = u"対戦成績.txt";

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

// What a pick shows, made off the GUI thread: the list's rows and the months of the chart, or
// nothing and the log line that says why.
struct CDlgHR::ShownMatches {
    // Building the rows and the months here keeps that cost on the worker that constructs the
    // object.
    explicit ShownMatches(const MatchAnswer& answer)
        : note(answer.note), rows(answer.matches), months(GroupByMonth(answer.matches)) {}

    std::u16string note;
    MatchRows rows;
    std::vector<MonthRecord> months;
};

// A run's own request and the outcome its job leaves; it lives until the page has taken it.
struct CDlgHR::RecordRun {
    RecordRequest request;
    RecordOutcome outcome;
};

// The controls and views must exist before FindControl and Connect use them. Signals are connected
// after the boxes have been filled, so the starting values cause no Recompute, and ShowPicked then
// puts the chart into its empty state.
CDlgHR::CDlgHR(JobController& jobs, std::function<int()> firstTo, QWidget* parent)
    : QWidget(parent), jobs(jobs), firstTo(std::move(firstTo)), patternMessage(this),
      indexPath(GetProgramFolder() + kReplayIndexFileName) {
    BuildPage(this, RecordPageTable(), DialogUnits(PageFont()));
    CreateViews();
    KeepControlsOnTop(*this);
    ArrangeRecordViews(*this);
    logPane = static_cast<CQtLogPane*>(FindControl(*this, RecordId::Log));
    myPattern = qobject_cast<QComboBox*>(FindControl(*this, RecordId::MyPattern));
    static_cast<CEditString*>(FindControl(*this, RecordId::Folder))->SetAcceptFileDrops(true);
    LoadPatternHistory(*myPattern, kMyHistory);
    SetControlText(*this, RecordId::MinGames, QString::number(RecordFilter().minGames));
    for (int id : {RecordId::From, RecordId::To})
        qobject_cast<QLineEdit*>(FindControl(*this, id))->setPlaceholderText(kDayPlaceholder);
    Connect();
    ShowPicked();
}

CDlgHR::~CDlgHR() = default;

// The table shows the model through the proxy, so row numbers of the view are not row numbers of
// the model; PickedRow translates them.
void CDlgHR::CreateViews() {
    const DialogUnits units(PageFont());
    status = new RecordStatusLabel(this);
    status->setObjectName(QString::number(RecordId::Status));
    status->setGeometry(units.ToPixels(kRecordStatusUnits));
    model = new OpponentTableModel(this);
    proxy = new OpponentSortProxy(this);
    proxy->setSourceModel(model);
    table = new QTableView(this);
    table->setObjectName(QString::number(RecordId::Table));
    table->setGeometry(units.ToPixels(kRecordTableUnits));
    table->setModel(proxy);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    // At first the table's own order: most matches first.
    table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    // Switching sorting on sorts at once by the header's current indicator, so the indicator has
    // to be set first.
    table->setSortingEnabled(true);
    chart = new QChartView(this);
    chart->setObjectName(QString::number(RecordId::Chart));
    chart->setGeometry(units.ToPixels(kRecordChartUnits));
    chart->setRenderHint(QPainter::Antialiasing);
    matches = new QTreeWidget(this);
    matches->setObjectName(QString::number(RecordId::Matches));
    matches->setGeometry(units.ToPixels(kRecordMatchesUnits));
    matches->setRootIsDecorated(false);
    // The rows share one height, which spares the tree measuring each of them in a long list.
    matches->setUniformRowHeights(true);
    matches->setHeaderLabels({QStringLiteral("日時"), QStringLiteral("相手"),
                              QStringLiteral("スコア"),
                              QStringLiteral("パス（ダブルクリックで開く）")});
}

// Needs the table to have its model already, since the selection model connected here comes with
// it.
void CDlgHR::Connect() {
    auto onClick = [this](int id, auto handler) {
        auto* button = qobject_cast<QAbstractButton*>(FindControl(*this, id));
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(RecordId::BrowseFolder, [this] {
        BrowseForFolder(this, qobject_cast<QLineEdit*>(FindControl(*this, RecordId::Folder)),
                        QString());
    });
    onClick(RecordId::Start, [this] { StartRecord(); });
    onClick(RecordId::Abort, [this] { jobs.RequestAbort(); });
    onClick(RecordId::SaveSheet, [this] { SaveSheet(); });
    onClick(RecordId::Simulate, [this] { HandOverEstimate(); });
    connect(qobject_cast<QLineEdit*>(FindControl(*this, RecordId::OpponentFilter)),
            &QLineEdit::textChanged, proxy, &OpponentSortProxy::SetNameFilter);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowPicked(); });
    connect(matches, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OpenMatch(item); });
    // Editing the pattern to something else forgets the refusal, so typing the same bad pattern
    // again logs its message again. The text is cut like the one ReadFilter stores, to compare
    // equal.
    connect(myPattern, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (text.left(kTextMax).toStdU16String() != refusedPattern)
            refusedPattern.clear();
    });
    // The list may have no current item, for instance while it is empty.
    OpenOnEnter(*matches, [this] {
        if (QTreeWidgetItem* item = matches->currentItem())
            OpenMatch(item);
    });
    ConnectRecompute();
}

// Enter followed by leaving the box can signal the same edit twice; Recompute compares the filter
// with wanted and ignores the repeat.
void CDlgHR::ConnectRecompute() {
    // Once a box is left or Enter is pressed; each recompute is a query of the index.
    connect(myPattern->lineEdit(), &QLineEdit::editingFinished, this, [this] { Recompute(); });
    connect(myPattern, &QComboBox::activated, this, [this] { Recompute(); });
    for (int id : {RecordId::From, RecordId::To, RecordId::MinGames})
        connect(qobject_cast<QLineEdit*>(FindControl(*this, id)), &QLineEdit::editingFinished, this,
                [this] { Recompute(); });
}

void CDlgHR::RestoreSettings(CFileINI& settings) {
    settings.RestoreRecordPage(*this);
}

void CDlgHR::SaveSettings(CFileINI& settings) {
    settings.SaveRecordPage(*this);
    SavePatternHistory(*myPattern, kMyHistory);
}

void CDlgHR::Log(const std::u16string& text) {
    AppendLog(logPane, text.c_str(), NewLine);
}

// Reads the boxes into filter and returns false when they can't be used. The reason is logged,
// except for a pattern that was already refused and reported. The filter may be partly filled
// after a false.
bool CDlgHR::ReadFilter(RecordFilter& filter) {
    filter.me = myPattern->currentText().left(kTextMax).toStdU16String();
    filter.from = GetControlText(*this, RecordId::From).trimmed().toStdString();
    filter.to = GetControlText(*this, RecordId::To).trimmed().toStdString();
    filter.minGames =
        ReadIntField(GetControlText(*this, RecordId::MinGames).toStdU16String(), 1, kMaxFieldValue);
    // The number that was read goes back into the box, so the user sees the value that counts.
    SetControlText(*this, RecordId::MinGames, QString::number(filter.minGames));
    if (filter.me.empty()) {
        Log(kNeedMe);
        return false;
    }
    if (!PatternCompiles(filter.me))
        return false;
    // Either day may be empty, which leaves that side of the period open; only filled boxes are
    // checked.
    if ((!filter.from.empty() && !IsDayText(filter.from)) ||
        (!filter.to.empty() && !IsDayText(filter.to))) {
        Log(kBadDay);
        return false;
    }
    // Days written as year, month and day sort as text in calendar order. From 2026-02-01 to
    // 2026-01-31 is refused, while the same day in both boxes passes.
    if (!filter.from.empty() && !filter.to.empty() && filter.from > filter.to) {
        Log(kDaysReversed);
        return false;
    }
    return true;
}

// Tries the pattern by compiling it alone, with the other filter fields at their defaults. A
// refused pattern is remembered, so asking about it again gives false without another compile or
// log line.
bool CDlgHR::PatternCompiles(const std::u16string& pattern) {
    // Leaving the box and pressing the start button both read it: one message is enough.
    if (!refusedPattern.empty() && pattern == refusedPattern)
        return false;
    RecordFilter mine;
    mine.me = pattern;
    CRecordPatterns patterns(&patternMessage);
    if (patterns.Compile(mine, false) == 0)
        return true;
    refusedPattern = pattern;
    Log(kRecordPatternMessage);
    return false;
}

// Returns 0 once the job has started and -1 when a job is running, the inputs are refused or the
// start fails. The table on screen is untouched until the job has ended.
int CDlgHR::StartRecord() {
    if (jobs.IsBusy())
        return -1;
    // The job writes its outcome into this object, so it lives on the heap: moving the pointer
    // into run later leaves its address unchanged.
    auto next = std::make_unique<RecordRun>();
    next->request.indexPath = indexPath;
    if (!ReadFilter(next->request.filter))
        return -1;
    RememberPatternText(*myPattern);
    if (jobs.Start(RecordJobWorkers(next->request, next->outcome, &patternMessage), *logPane,
                   [this] { TakeRunOutcome(); }) != 0)
        return -1;
    // Kept only after a successful start; otherwise next frees the request and outcome on return.
    run = std::move(next);
    return 0;
}

// Takes the run out of the member, so it is freed when this method returns and a second call finds
// nothing to do.
void CDlgHR::TakeRunOutcome() {
    const std::unique_ptr<RecordRun> ended = std::move(run);
    if (!ended)
        return;
    RecordOutcome& outcome = ended->outcome;
    // Without a finished table the previous one stays, and only the status line tells whether the
    // run failed or was aborted.
    if (!outcome.tableReady) {
        ShowState(outcome.failed ? ShownState::RunFailed : ShownState::RunAborted);
        return;
    }
    // The folder the job listed, whatever the tally page shows by now.
    // The folder as the index's keys name it, so that every spelling of it finds the same rows.
    const JobSnapshot& values = jobs.Record().values;
    PrepareTable(std::move(outcome.table), {outcome.folder, values.includeSubfolders != 0,
                                            ended->request.filter, outcome.indexInMemory});
}

// Computes the odds for a run's table on the worker and shows both together, so the table never
// appears without its odds. The first-to is read once here, which keeps the odds and the number
// passed to ShowTable in step.
void CDlgHR::PrepareTable(RecordTable made, const RecordSource& source) {
    // The worker and the lambda that shows the table share this one constant copy.
    const auto prepared = std::make_shared<const RecordTable>(std::move(made));
    const int atFirstTo = firstTo();
    tableWork.Post([this, prepared, atFirstTo, source](const BackgroundWorker::Stale& stale) {
        auto odds = std::make_shared<std::vector<OpponentOdds>>();
        // When the work has become stale, an empty Apply leaves the page as it is.
        if (!ComputeTableOdds(*prepared, atFirstTo, stale, *odds))
            return BackgroundWorker::Apply();
        return BackgroundWorker::Apply([this, prepared, atFirstTo, odds, source] {
            ShowTable(*prepared, atFirstTo, std::move(*odds), source);
        });
    });
    // While this state lasts, Recompute only notes that it was called; ShowTable ends it.
    ShowState(ShownState::Preparing);
}

// Asks the index for a table with the filter now in the boxes, if that differs from the one last
// asked for. The present table stays until TakeRecompute gets the answer.
void CDlgHR::Recompute() {
    if (shownState == ShownState::Preparing) {
        // The run's table comes first; the inputs are read again once it is shown.
        recomputeWhenShown = true;
        return;
    }
    RecordFilter filter;
    // The order matters: ReadFilter logs its complaints, so it is reached only when there is a
    // table to recompute and no job is running.
    if (!hasTable || jobs.IsBusy() || !ReadFilter(filter) || SameFilter(filter, wanted))
        return;
    // Set before the checks below, so that leaving the same boxes again neither repeats the log
    // line nor posts the same query.
    wanted = filter;
    if (shown.indexInMemory) {
        Log(kFromMemory);
        return;
    }
    // The boxes are back at the filter of the table on screen. If the minimum went from 5 to 10
    // and back to 5, the query for 10 is dropped and the table for 5 is current again.
    if (SameFilter(filter, shown.filter)) {
        tableWork.Drop();
        ShowState(ShownState::Current);
        return;
    }
    // Folder, subfolder choice and origin stay those of the shown table; only the filter is new.
    RecordSource source = shown;
    source.filter = filter;
    // Both values are read here on the GUI thread, because the worker must not touch the model or
    // the page.
    const long long replays = ReplaysBehind(model->Table());
    const int atFirstTo = firstTo();
    tableWork.Post(
        [this, path = indexPath, source, replays, atFirstTo](const BackgroundWorker::Stale& stale) {
            auto answer =
                std::make_shared<TableAnswer>(QueryTable(path, source, replays, atFirstTo, stale));
            return BackgroundWorker::Apply(
                [this, answer, source, atFirstTo] { TakeRecompute(*answer, source, atFirstTo); });
        });
    ShowState(ShownState::Recomputing);
}

// Takes the answer to a recompute on the GUI thread. A stale one changes nothing, and a failed one
// leaves the old table with a note in the log.
void CDlgHR::TakeRecompute(TableAnswer& answer, const RecordSource& source, int atFirstTo) {
    if (answer.status == QueryStatus::Stale)
        return;
    if (answer.status != QueryStatus::Answered) {
        Log(answer.note);
        // The same inputs may be tried again, once the index can be used.
        wanted = shown.filter;
        ShowState(ShownState::NotRecomputed);
        return;
    }
    ShowTable(answer.table, atFirstTo, std::move(answer.odds), source);
    // ShowTable moved only the odds out of the answer and took the table by const reference, so
    // its opponents can still be counted.
    Log(DescribeTable(static_cast<int>(answer.table.opponents.size())));
}

// Both a finished run and a recompute end here. The fields are brought in line with the new table
// before ShowState and ShowPicked read them.
void CDlgHR::ShowTable(const RecordTable& shownTable, int atFirstTo, std::vector<OpponentOdds> odds,
                       const RecordSource& source) {
    // The name is read before SetTable, since the row number means nothing in the new table.
    const int before = PickedRow();
    const QString picked = before < 0 ? QString() : model->index(before, 0).data().toString();
    model->SetTable(shownTable, atFirstTo, std::move(odds));
    hasTable = true;
    shown = source;
    wanted = source.filter;
    // Match and odds answers that were posted for the old table carry its serial and are ignored
    // from here on.
    ++tableSerial;
    // The new table brings its own odds for atFirstTo, so work on the old table's odds is no
    // longer wanted.
    chanceWork.Drop();
    chancesAsked = atFirstTo;
    ShowState(ShownState::Current);
    // The opponent picked before stays picked while still in the table: the chart and the list
    // follow the new dates or minimum at once.
    const QModelIndexList again = picked.isEmpty()
                                      ? QModelIndexList()
                                      : proxy->match(proxy->index(0, 0), Qt::DisplayRole, picked, 1,
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Setting the current index reaches ShowPicked through currentRowChanged. Without a match,
    // because the opponent is gone or hidden by the name filter, it is called directly.
    if (again.isEmpty())
        ShowPicked();
    else
        table->setCurrentIndex(again.first());
    // The first-to may have been changed while the odds for atFirstTo were being computed.
    FollowFirstTo();
    // The state is Current by now, so this call reads the boxes instead of deferring itself again.
    if (recomputeWhenShown) {
        recomputeWhenShown = false;
        Recompute();
    }
}

// Records the state and rebuilds the status line from the model and from shown, so both must be up
// to date before the call. Until there is a table the line stays empty, even after a failed run.
void CDlgHR::ShowState(ShownState state) {
    shownState = state;
    if (!hasTable) {
        status->SetStatus(QString(), QString(), QString(), QString());
        return;
    }
    // Indexed by the number of the ShownState value, so the texts must keep the order of that
    // enum; the empty one belongs to a current table.
    static const QString kLeads[] = {
        QString(),
        QStringLiteral("新しい表を用意中・今の表："),
        QStringLiteral("処理は失敗・前の表："),
        QStringLiteral("処理は中止・前の表："),
        QStringLiteral("再計算中・今の表："),
        QStringLiteral("再計算できず・前の表："),
    };
    const RecordTable& current = model->Table();
    const RecordSkips& skips = current.skips;
    const QString lead =
        kLeads[static_cast<int>(state)] + QStringLiteral("%1人の対戦相手と%2戦　フォルダ：")
                                              .arg(current.opponents.size())
                                              .arg(current.total.matches);
    QString filters = Text(DescribeSubfolders(shown) + u"　" + DescribeFilters(shown.filter));
    if (shown.indexInMemory)
        filters += QStringLiteral("（索引を使えずメモリの中で作った表）");
    const QString details = QStringLiteral("　集計外：両方が自分 %1個、どちらも自分以外 %2個、"
                                           "ゲーム数不足 %3個、期間外 %4個")
                                .arg(skips.bothSides)
                                .arg(skips.neitherSide)
                                .arg(skips.tooShort)
                                .arg(skips.outOfRange);
    status->SetStatus(lead, Text(shown.folder), filters, details);
    // Gives screen readers the full status text along with the table.
    table->setAccessibleDescription(status->FullText());
}

// Brings the odds columns to the page's present first-to without a new query; the tallies
// themselves do not depend on it. The field chancesAsked holds the last number handled, so
// repeated calls cost nothing.
void CDlgHR::FollowFirstTo() {
    const int atFirstTo = firstTo();
    if (atFirstTo == chancesAsked)
        return;
    chancesAsked = atFirstTo;
    chanceWork.Drop();
    if (!hasTable) {
        // With no opponents to compute for, the model just takes the new number and an empty list.
        model->SetChances(atFirstTo, {});
        return;
    }
    // The number has returned to what the model shows. Going from 5 to 7 and back to 5 before the
    // odds for 7 arrive drops that work above and needs nothing more.
    if (atFirstTo == model->FirstTo())
        return;
    // The worker gets its own copy, as the model's table may be replaced while it computes.
    const auto lines = std::make_shared<const RecordTable>(model->Table());
    const int serial = tableSerial;
    chanceWork.Post([this, lines, atFirstTo, serial](const BackgroundWorker::Stale& stale) {
        auto odds = std::make_shared<std::vector<OpponentOdds>>();
        if (!ComputeTableOdds(*lines, atFirstTo, stale, *odds))
            return BackgroundWorker::Apply();
        return BackgroundWorker::Apply([this, odds, atFirstTo, serial] {
            // Odds belong to the lines of one table, so they must not be set on a table shown
            // since.
            if (serial == tableSerial)
                model->SetChances(atFirstTo, std::move(*odds));
        });
    });
}

// True while one of the four workers is busy; a running job is not counted.
bool CDlgHR::IsWorking() const {
    return !tableWork.IsIdle() || !chanceWork.IsIdle() || !matchWork.IsIdle() || !saveWork.IsIdle();
}

// Returns the row in the model, whatever the sorting and the name filter make of it in the view,
// or -1 when nothing is picked.
int CDlgHR::PickedRow() const {
    const QModelIndex current = table->selectionModel()->currentIndex();
    return current.isValid() ? proxy->mapToSource(current).row() : -1;
}

// Empties the list and drops an unfinished query first, so matches of the previous pick can't
// appear under the new one. The chart then shows a loading note until TakeMatches replaces it.
void CDlgHR::ShowPicked() {
    matches->clear();
    matchWork.Drop();
    const int row = PickedRow();
    if (row < 0) {
        ClearRecordChart(*chart);
        return;
    }
    // The total's line lists every opponent's matches, so only then is the opponent shown.
    const bool total = model->IsTotalRow(row);
    matches->setColumnHidden(kOpponentColumn, !total);
    const OpponentLine& line = model->LineAt(row);
    // No name stands for the total's line, both for the chart and in TakeMatches.
    const std::optional<QString> whom =
        total ? std::nullopt : std::optional<QString>(Text(line.opponent));
    // Such a table has no index behind it to read the matches from.
    if (shown.indexInMemory) {
        ShowRecordChart(*chart, whom, {}, QStringLiteral("（試合は索引から読めないよ）"));
        return;
    }
    ShowRecordChart(*chart, whom, {}, QStringLiteral("（読み込み中…）"));
    const int serial = tableSerial;
    // The line is captured by value, so the opponent pointer given to QueryMatches refers to the
    // lambda's own copy and survives a change of the model's table.
    matchWork.Post([this, path = indexPath, source = shown, line, total, whom,
                    serial](const BackgroundWorker::Stale&) {
        const MatchAnswer answer =
            QueryMatches(path, source, total ? nullptr : &line.opponent, line);
        auto shownMatches = std::make_shared<ShownMatches>(answer);
        return BackgroundWorker::Apply([this, shownMatches, whom, serial] {
            if (serial == tableSerial)
                TakeMatches(*shownMatches, whom);
        });
    });
}

// A note does not end the method: the rows and months are shown all the same, so the loading text
// is replaced in either case.
void CDlgHR::TakeMatches(ShownMatches& answer, const std::optional<QString>& whom) {
    if (!answer.note.empty())
        Log(answer.note);
    // The rows go in before the columns are resized, because the widths are taken from the
    // contents.
    answer.rows.ShowIn(*matches);
    matches->resizeColumnToContents(kPlayedColumn);
    matches->resizeColumnToContents(kOpponentColumn);
    ShowRecordChart(*chart, whom, answer.months);
}

// Serves both the double click and the Enter key; a path that can't be opened is only logged.
void CDlgHR::OpenMatch(QTreeWidgetItem* item) {
    const QString path = MatchPath(*item);
    if (!OpenWithDesktop(path))
        Log(ShownFileName(path.toStdU16String()) + kOpenFailed);
}

// Emits the picked line's estimated per-game rate as percent text with two decimals. A line
// without games has no estimate, so it gets the same message as no pick.
void CDlgHR::HandOverEstimate() {
    const int row = PickedRow();
    if (row < 0 || !model->OddsAt(row).hasGames) {
        Log(kNoPick);
        return;
    }
    emit SimulateAtRate(QString::fromStdString(TwoDecimalPercent(model->OddsAt(row).gameWinRate)));
}

// A 0 means that the writing was handed to the worker, not that the file exists; success or
// failure is logged afterwards. A cancelled dialog gives -1 without a message.
int CDlgHR::SaveSheet() {
    if (!hasTable) {
        Log(kNoTable);
        return -1;
    }
    // One sheet is written at a time; a second request is refused rather than queued.
    if (!saveWork.IsIdle()) {
        Log(kStillSaving);
        return -1;
    }
    const QString suggested = QString::fromStdString(GetProgramFolder()) + Text(kSheetName);
    const QString chosen = AskSheetPath(this, suggested);
    if (chosen.isEmpty())
        return -1;
    // The sheet's first-to columns cost what the table's cost: written off the GUI thread.
    const auto sheet = std::make_shared<const RecordTable>(model->Table());
    // The model's number is used, not the page's, so that the sheet matches the odds on screen
    // even while new ones are being computed.
    const int atFirstTo = model->FirstTo();
    saveWork.Post(
        [this, sheet, atFirstTo, chosen = chosen.toStdU16String()](const BackgroundWorker::Stale&) {
            CCharW path(chosen.c_str());
            const bool saved =
                SaveRecordSheet(*sheet, atFirstTo, path, CollisionPolicy::Overwrite) == 0;
            const std::u16string name = ShownFileName(path.GetText());
            return BackgroundWorker::Apply(
                [this, saved, name] { Log(saved ? name + kSheetSaved : kSheetFailed + name); });
        });
    return 0;
}
