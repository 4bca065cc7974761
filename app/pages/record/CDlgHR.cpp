#include "app/pages/record/CDlgHR.h"

#include "app/pages/record/MonthChart.h"
#include "app/pages/record/OpponentTableModel.h"
#include "app/pages/record/RecordPageTable.h"
#include "app/pages/record/ReplayOpen.h"
#include "app/pages/record/SheetSaveDialog.h"
#include "app/settings/CFileINI.h"
#include "app/widgets/CEditString.h"
#include "app/widgets/CQtLogPane.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/FolderPicker.h"
#include "app/widgets/PageBuilder.h"
#include "app/widgets/PageControls.h"
#include "app/widgets/PatternHistory.h"
#include "app/window/JobController.h"
#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "platform/AppFolder.h"
#include "platform/FileNames.h"
#include "record/OpponentMatches.h"
#include "record/OpponentMonths.h"
#include "record/RecordDays.h"
#include "record/RecordMessages.h"
#include "record/RecordNumbers.h"
#include "record/RecordSheet.h"
#include "record/ReplayIndex.h"
#include "simulation/InputClamp.h"

#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

constexpr const char16_t* kMyHistory = u"自分の名前のリスト";
constexpr int kTextMax = 255;
const QString kDayPlaceholder = QStringLiteral("YYYY-MM-DD");
constexpr const char16_t* kNeedMe = u"自分の名前（正規表現）を入れてほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kBadDay =
    u"期間の日付は2026-01-31みたいな形で入れてほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kDaysReversed =
    u"期間の始めが終わりより後になってるよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kNoTable = u"先に処理を開始して表を作ってほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kNoPick = u"先に表から対戦相手を選んでほしいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kSheetSaved = u"に表を保存したよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kSheetFailed = u"表を保存できなかったよー！ ＞∩（＞ヮ＜）q ";
constexpr const char16_t* kOpenFailed =
    u"を開けるプログラムが見つからなかったよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kSheetName = u"対戦成績.txt";

bool SameFilter(const RecordFilter& a, const RecordFilter& b) {
    return a.me == b.me && a.opponent == b.opponent && a.from == b.from && a.to == b.to &&
           a.minGames == b.minGames;
}

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

CDlgHR::CDlgHR(JobController& jobs, std::function<int()> firstTo, QWidget* parent)
    : QWidget(parent), jobs(jobs), firstTo(std::move(firstTo)), patternMessage(this),
      indexPath(GetProgramFolder() + kReplayIndexFileName) {
    BuildPage(this, RecordPageTable(), DialogUnits(PageFont()));
    CreateViews();
    KeepControlsOnTop(*this);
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

void CDlgHR::CreateViews() {
    const DialogUnits units(PageFont());
    status = new QLabel(this);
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
    table->setSortingEnabled(true);
    chart = new QChartView(this);
    chart->setObjectName(QString::number(RecordId::Chart));
    chart->setGeometry(units.ToPixels(kRecordChartUnits));
    chart->setRenderHint(QPainter::Antialiasing);
    matches = new QTreeWidget(this);
    matches->setObjectName(QString::number(RecordId::Matches));
    matches->setGeometry(units.ToPixels(kRecordMatchesUnits));
    matches->setRootIsDecorated(false);
    matches->setUniformRowHeights(true);
    matches->setHeaderLabels({QStringLiteral("日時"), QStringLiteral("相手"),
                              QStringLiteral("スコア"),
                              QStringLiteral("パス（ダブルクリックで開く）")});
}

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
    connect(&jobs, &JobController::JobEnded, this, [this] { TakeJobOutcome(); });
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowPicked(); });
    connect(matches, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OpenMatch(item); });
    ConnectRecompute();
}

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

bool CDlgHR::ReadFilter(RecordFilter& filter) {
    filter.me = myPattern->currentText().left(kTextMax).toStdU16String();
    filter.from = GetControlText(*this, RecordId::From).trimmed().toStdString();
    filter.to = GetControlText(*this, RecordId::To).trimmed().toStdString();
    filter.minGames =
        ReadIntField(GetControlText(*this, RecordId::MinGames).toStdU16String(), 1, kMaxFieldValue);
    SetControlText(*this, RecordId::MinGames, QString::number(filter.minGames));
    if (filter.me.empty()) {
        Log(kNeedMe);
        return false;
    }
    if ((!filter.from.empty() && !IsDayText(filter.from)) ||
        (!filter.to.empty() && !IsDayText(filter.to))) {
        Log(kBadDay);
        return false;
    }
    if (!filter.from.empty() && !filter.to.empty() && filter.from > filter.to) {
        Log(kDaysReversed);
        return false;
    }
    return true;
}

int CDlgHR::StartRecord() {
    RememberPatternText(*myPattern);
    RecordRequest request;
    request.indexPath = indexPath;
    if (jobs.IsBusy() || !ReadFilter(request.filter))
        return -1;
    if (jobs.Start(RecordJobWorkers(request, outcome, &patternMessage), *logPane) != 0)
        return -1;
    jobStarted = true;
    shownFilter = request.filter;
    return 0;
}

void CDlgHR::TakeJobOutcome() {
    if (!jobStarted)
        return;
    jobStarted = false;
    if (!outcome.tableReady)
        return;
    // The folder the job listed, whatever the tally page shows by now.
    shownFolder = outcome.folder;
    shownRecursive = jobs.Record().values.includeSubfolders != 0;
    ShowTable(outcome.table);
}

int CDlgHR::WithIndex(const std::function<int(CSqliteDatabase&)>& use) {
    CReplayIndex index;
    std::u16string note;
    const int opened = index.Open(indexPath, note);
    Log(note);
    return opened != 0 ? static_cast<int>(kIndexUnusable) : use(index.Database());
}

void CDlgHR::Recompute() {
    RecordFilter filter;
    if (!hasTable || jobs.IsBusy() || !ReadFilter(filter) || SameFilter(filter, shownFilter))
        return;
    RecordTable fresh;
    const int result = WithIndex([&](CSqliteDatabase& database) {
        return ComputeRecordTable(database, shownFolder, shownRecursive, filter, &patternMessage,
                                  fresh);
    });
    if (result != 0) {
        Log(result == kRecordPatternError ? kRecordPatternMessage : kRecordIndexFailedMessage);
        return;
    }
    shownFilter = filter;
    ShowTable(fresh);
    Log(DescribeTable(static_cast<int>(fresh.opponents.size())));
}

void CDlgHR::ShowTable(const RecordTable& shown) {
    const int before = PickedRow();
    const QString picked = before < 0 ? QString() : model->index(before, 0).data().toString();
    model->SetTable(shown, firstTo());
    hasTable = true;
    ShowStatus();
    // The opponent picked before stays picked while still in the table: the chart and the list
    // follow the new dates or minimum at once.
    const QModelIndexList again = picked.isEmpty()
                                      ? QModelIndexList()
                                      : proxy->match(proxy->index(0, 0), Qt::DisplayRole, picked, 1,
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (again.isEmpty())
        ShowPicked();
    else
        table->setCurrentIndex(again.first());
}

void CDlgHR::ShowStatus() {
    const RecordTable& shown = model->Table();
    const RecordSkips& skips = shown.skips;
    status->setText(QStringLiteral("%1人の対戦相手と%2戦　集計外：両方が自分 %3個、"
                                   "どちらも自分以外 %4個、ゲーム数不足 %5個、期間外 %6個")
                        .arg(shown.opponents.size())
                        .arg(shown.total.matches)
                        .arg(skips.bothSides)
                        .arg(skips.neitherSide)
                        .arg(skips.tooShort)
                        .arg(skips.outOfRange));
}

void CDlgHR::FollowFirstTo() {
    model->SetFirstTo(firstTo());
}

int CDlgHR::PickedRow() const {
    const QModelIndex current = table->selectionModel()->currentIndex();
    return current.isValid() ? proxy->mapToSource(current).row() : -1;
}

void CDlgHR::ShowPicked() {
    matches->clear();
    const int row = PickedRow();
    if (row < 0) {
        ShowMonthChart(*chart, QString(), {});
        return;
    }
    // The total's line lists every opponent's matches, so only then is the opponent shown.
    const bool total = model->IsTotalRow(row);
    matches->setColumnHidden(kOpponentColumn, !total);
    ShowMatchList(total ? nullptr : &model->LineAt(row).opponent);
}

void CDlgHR::ShowMatchList(const std::u16string* opponent) {
    std::vector<OpponentMatch> list;
    const int result = WithIndex([&](CSqliteDatabase& database) {
        return LoadOpponentMatches(database, shownFolder, shownRecursive, shownFilter, opponent,
                                   &patternMessage, list);
    });
    if (result != 0)
        Log(kRecordIndexFailedMessage);
    for (const OpponentMatch& match : list) {
        auto* item = new QTreeWidgetItem(matches);
        item->setText(kPlayedColumn, QString::fromStdString(match.played));
        item->setText(kOpponentColumn, Text(match.opponent));
        item->setText(kScoreColumn,
                      QStringLiteral("%1-%2").arg(match.myGames).arg(match.theirGames));
        item->setText(kPathColumn, Text(ShownFileName(match.path)));
        item->setData(kPlayedColumn, Qt::UserRole, Text(match.path));
    }
    matches->resizeColumnToContents(kPlayedColumn);
    matches->resizeColumnToContents(kOpponentColumn);
    const QString title = opponent ? Text(*opponent) + QStringLiteral("との月ごとのゲーム勝率")
                                   : QStringLiteral("全対戦相手との月ごとのゲーム勝率");
    ShowMonthChart(*chart, title, GroupByMonth(list));
}

void CDlgHR::OpenMatch(QTreeWidgetItem* item) {
    const QString path = item->data(kPlayedColumn, Qt::UserRole).toString();
    if (!OpenWithDesktop(path))
        Log(ShownFileName(path.toStdU16String()) + kOpenFailed);
}

void CDlgHR::HandOverEstimate() {
    const int row = PickedRow();
    if (row < 0 || !model->OddsAt(row).hasGames) {
        Log(kNoPick);
        return;
    }
    emit SimulateAtRate(QString::fromStdString(TwoDecimalPercent(model->OddsAt(row).gameWinRate)));
}

int CDlgHR::SaveSheet() {
    if (!hasTable) {
        Log(kNoTable);
        return -1;
    }
    const QString suggested = QString::fromStdString(GetProgramFolder()) + Text(kSheetName);
    const QString chosen = AskSheetPath(this, suggested);
    if (chosen.isEmpty())
        return -1;
    CCharW path(chosen.toStdU16String().c_str());
    if (SaveRecordSheet(model->Table(), model->FirstTo(), path, CollisionPolicy::Overwrite) != 0) {
        Log(kSheetFailed + ShownFileName(path.GetText()));
        return -1;
    }
    Log(ShownFileName(path.GetText()) + kSheetSaved);
    return 0;
}
