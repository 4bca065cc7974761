/*
 * Shows the exact values as a tree and a stack of charts, and saves a chart as PNG.
 * ScheduleRefresh, which ShowLastRun also calls for new runs, starts a short delay; Refresh then
 * reads the inputs and posts the computing to valueWork, and Show puts the result into tree and
 * charts together. The stale flag marks changes that Refresh has not picked up yet. A save asked
 * for while the values are outdated waits in pendingSave until Show finds them current.
 */
#include "app/pages/exact/CDlgEX.h"

#include "app/pages/exact/ChartPng.h"
#include "app/pages/exact/ExactBlocks.h"
#include "app/pages/exact/ExactPageTable.h"
#include "app/pages/exact/ExactTree.h"
#include "app/settings/CFileINI.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/PageBuilder.h"
#include "app/widgets/PageControls.h"
#include "foundation/CCharW.h"
#include "foundation/Paths.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Typing a number changes several characters in a row; the page follows once they pause.
constexpr int kRefreshDelayMs = 120;
// Values that come within this time replace the old ones without a word; later ones are announced
// in the tree's header.
constexpr int kSlowValuesMs = 200;
const QString kValuesHeader = QStringLiteral("値");
const QString kValuesComing = QStringLiteral("値（計算中…）");
constexpr int kLabelColumnPercent = 37;
constexpr int kValueColumnPercent = 36;
constexpr QRect kSaveStatusUnits{208, 158, 130, 12};

// The position here is the chart's index throughout: combo box row, stack page, view, PNG name,
// place in ShowCharts and stored setting. A new order must be made in all of them, and changes
// which chart an old setting selects.
constexpr const char16_t* kChartNames[ExactChartCount] = {
    u"1本の勝率と1試合ごとの勝率",
    u"アイドルデビューした平行世界の割合（週ごと）",
    u"1試合の最終スコアの分布",
};
constexpr const char16_t* kPngNames[ExactChartCount] = {
    u"match-win.png",
    u"challenger-weeks.png",
    u"final-scores.png",
};

// Where the save dialog for a chart starts when no folder of an earlier save is remembered.
QString ProgramFolder() {
    CCharW folder;
    ResolveFolderPath(folder, u"");
    return QString::fromUtf16(folder.GetText());
}

} // namespace

// The tree's blocks and the charts' values for one reading of the inputs, with the runs then.
struct CDlgEX::PageValues {
    ExactPageInputs inputs;
    LastRunResults lastRun;
    std::vector<TreeBlock> blocks;
    ExactChartValues charts;
};

CDlgEX::CDlgEX(std::function<ExactPageInputs()> readInputs, QWidget* parent)
    : QWidget(parent), readInputs(std::move(readInputs)) {
    // The order matters: KeepControlsOnTop follows the tree and charts because new child widgets
    // lie above older ones, and Connect uses the charts and the chartChoice that FillChartChoice
    // looks up.
    BuildPage(this, ExactPageTable(), DialogUnits(PageFont()));
    CreateTreeAndCharts();
    KeepControlsOnTop(*this);
    FillChartChoice();
    Connect();
}

CDlgEX::~CDlgEX() = default;

void CDlgEX::CreateTreeAndCharts() {
    const DialogUnits units(PageFont());
    tree = new QTreeWidget(this);
    tree->setObjectName(QString::number(ExactId::Tree));
    tree->setAccessibleName(QStringLiteral("理論値"));
    tree->setGeometry(units.ToPixels(kExactTreeUnits));
    tree->setColumnCount(3);
    tree->setHeaderLabels({QStringLiteral("項目"), kValuesHeader, QStringLiteral("補足")});
    // With a tree 500 pixels wide the first two columns get 185 and 180; the last column stretches
    // over the rest.
    tree->header()->resizeSection(0, tree->width() * kLabelColumnPercent / 100);
    tree->header()->resizeSection(1, tree->width() * kValueColumnPercent / 100);
    tree->setUniformRowHeights(true);
    charts = new QStackedWidget(this);
    charts->setObjectName(QString::number(ExactId::Charts));
    charts->setGeometry(units.ToPixels(kExactChartUnits));
    for (int i = 0; i < ExactChartCount; ++i) {
        views[i] = new QChartView(charts);
        views[i]->setAccessibleName(QString::fromUtf16(kChartNames[i]));
        views[i]->setRenderHint(QPainter::Antialiasing);
        auto* save = new QAction(QStringLiteral("PNGで保存…"), views[i]);
        // Captures i by value, since the action fires long after the loop has ended.
        connect(save, &QAction::triggered, this, [this, i] { SaveChart(i); });
        views[i]->addAction(save);
        views[i]->setContextMenuPolicy(Qt::ActionsContextMenu);
        charts->addWidget(views[i]);
    }
    saveStatus = new QLabel(this);
    saveStatus->setGeometry(units.ToPixels(kSaveStatusUnits));
}

void CDlgEX::FillChartChoice() {
    chartChoice = qobject_cast<QComboBox*>(FindControl(*this, ExactId::ChartChoice));
    for (const char16_t* name : kChartNames)
        chartChoice->addItem(QString::fromUtf16(name));
}

void CDlgEX::Connect() {
    connect(chartChoice, &QComboBox::currentIndexChanged, charts, &QStackedWidget::setCurrentIndex);
    auto* save = qobject_cast<QPushButton*>(FindControl(*this, ExactId::SavePng));
    connect(save, &QPushButton::clicked, this, [this] { SaveShownChart(); });
    refreshDelay.setSingleShot(true);
    refreshDelay.setInterval(kRefreshDelayMs);
    connect(&refreshDelay, &QTimer::timeout, this, [this] { Refresh(); });
    slowValues.setSingleShot(true);
    slowValues.setInterval(kSlowValuesMs);
    connect(&slowValues, &QTimer::timeout, this,
            [this] { tree->headerItem()->setText(1, kValuesComing); });
}

void CDlgEX::ScheduleRefresh() {
    // A hidden page is brought up to date when it is shown.
    stale = true;
    // start() restarts a running timer, so four keys typed 100 ms apart give one refresh, 120 ms
    // after the last.
    if (isVisible())
        refreshDelay.start();
}

void CDlgEX::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale)
        Refresh();
}

void CDlgEX::ShowLastRun(const LastRunResults& results) {
    lastRun = results;
    // Built once per new result; Refresh hands each job its own copy, so replacing the member here
    // does not touch a job already posted.
    accuracy = AccuracyBlocks(lastRun);
    ScheduleRefresh();
}

void CDlgEX::Refresh() {
    // showEvent and SaveChart call Refresh directly; stopping the timer keeps a pending delay from
    // computing the same values again.
    refreshDelay.stop();
    stale = false;
    // Shared by the job that fills it and the lambda that shows it, both of which outlast this
    // call.
    auto next = std::make_shared<PageValues>();
    next->inputs = readInputs();
    next->lastRun = lastRun;
    valueWork.Post([this, next, accuracy = accuracy](const BackgroundWorker::Stale& isStale) {
        next->blocks = ExactBlocks(next->inputs.exact);
        next->blocks.insert(next->blocks.end(), accuracy.begin(), accuracy.end());
        // When the chart values are given up, the empty Apply drops the finished blocks too, so
        // the tree does not run ahead of the charts.
        if (!ComputeExactChartValues(next->inputs, isStale, next->charts))
            return BackgroundWorker::Apply();
        return BackgroundWorker::Apply([this, next] { Show(*next); });
    });
    // A running timer is left alone: with refreshes at 0 and 150 ms the notice still comes at 200
    // ms, not at 350.
    if (!slowValues.isActive())
        slowValues.start();
}

void CDlgEX::Show(const PageValues& shown) {
    slowValues.stop();
    FillExactTree(*tree, shown.blocks);
    ShowCharts(shown);
    tree->headerItem()->setText(1, kValuesHeader);
    if (pendingSave >= 0 && IsUpToDate()) {
        const int index = pendingSave;
        // Cleared before the call, because SaveChart sets it again if it has to wait; clearing
        // afterwards would lose that request.
        pendingSave = -1;
        SaveChart(index);
    }
}

void CDlgEX::ShowCharts(const PageValues& shown) {
    const ExactChartValues& values = shown.charts;
    QChart* made[ExactChartCount] = {
        MakeMatchWinChart(shown.inputs, values.matchWin, shown.lastRun.sweepPoints),
        MakeChallengerChart(shown.inputs.exact, values.challenge, shown.lastRun.challengerRun),
        MakeFinalScoreChart(shown.inputs.exact, values.finalScores, values.finalScoreCount),
    };
    for (int i = 0; i < ExactChartCount; ++i) {
        // setChart takes ownership of the new chart but releases the old one to the caller, so it
        // is deleted here, after the view has let go of it. The first time this is the empty chart
        // the view was made with.
        QChart* old = views[i]->chart();
        views[i]->setChart(made[i]);
        delete old;
    }
}

int CDlgEX::SaveShownChart() {
    return SaveChart(charts->currentIndex());
}

// Returns 0 when saved, 1 when postponed, -1 when no path was chosen, otherwise the failure code
// of SaveWidgetAsPng.
int CDlgEX::SaveChart(int index) {
    if (!IsUpToDate()) {
        // What is shown may be of earlier inputs: the chart is saved once it is not.
        if (stale)
            Refresh();
        // There is room for one request: a later one replaces it.
        pendingSave = index;
        return 1;
    }
    const QString folder = pngFolder.isEmpty() ? ProgramFolder() : pngFolder;
    const QString suggested = QDir(folder).filePath(QString::fromUtf16(kPngNames[index]));
    QString path;
    const int saved = SaveWidgetAsPng(*views[index], this, suggested, path);
    if (path.isEmpty())
        return -1;
    if (saved == 0) {
        // A failed save leaves the remembered folder as it was.
        pngFolder = QFileInfo(path).absolutePath();
        saveStatus->setText(QStringLiteral("保存しました：") + QFileInfo(path).fileName());
    } else {
        saveStatus->setText(QStringLiteral("保存できませんでした：") + QFileInfo(path).fileName());
    }
    saveStatus->setToolTip(path);
    return saved;
}

void CDlgEX::RestoreSettings(CFileINI& settings) {
    const ExactPageSettings saved = settings.ReadExactPage();
    // A stored index of -1 or ExactChartCount becomes 0, as it goes on to pick a view and a file
    // name.
    const int chart = saved.chart >= 0 && saved.chart < ExactChartCount ? saved.chart : 0;
    chartChoice->setCurrentIndex(chart);
    // The combo box signals only a change of index, so the stack is set directly as well.
    charts->setCurrentIndex(chart);
    pngFolder = QString::fromStdU16String(saved.pngFolder);
}

void CDlgEX::SaveSettings(CFileINI& settings) {
    settings.SaveExactPage({chartChoice->currentIndex(), pngFolder.toStdU16String()});
}
