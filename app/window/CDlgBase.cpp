#include "app/window/CDlgBase.h"

#include "QuorvaneVersion.h"
#include "app/pages/exact/CDlgEX.h"
#include "app/pages/record/CDlgHR.h"
#include "app/pages/simulation/CDlgDD.h"
#include "app/pages/simulation/SimulationInputs.h"
#include "app/pages/tally/CDlgWC.h"
#include "app/widgets/CTabSP.h"
#include "app/widgets/DialogUnits.h"
#include "app/widgets/PageScroll.h"
#include "app/window/AppIcon.h"
#include "app/window/EventWait.h"
#include "app/window/SharedFolderBoxes.h"
#include "app/window/WindowFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The size the pages were laid out for, and the tab control's place in it; the tab control keeps
// its margins to the window's edges when the window is resized.
constexpr int kWindowWidthUnits = 447;
constexpr int kWindowHeightUnits = 379;
constexpr int kTabX = 5, kTabY = 5, kTabWidth = 437, kTabHeight = 367;
// A title bar and borders, until the window manager says how large its frame is.
constexpr int kFrameSideUnits = 2, kFrameTopUnits = 14;
constexpr int kJobEndPollMs = 20;
constexpr int kPositionSaveDelayMs = 200;

// The tab a key press switches to: +1 the next, -1 the previous, 0 none. Ctrl+PgDn, Ctrl+PgUp,
// Ctrl+Tab and Ctrl+Shift+Tab switch from anywhere in the window; Ctrl+Right and Ctrl+Left on a
// page (the tab bar moves by its arrow keys itself).
int TabStep(const QKeyEvent& key, bool onPage) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::ControlModifier))
        return 0;
    if (key.key() == Qt::Key_Right || key.key() == Qt::Key_Left)
        return !onPage ? 0 : key.key() == Qt::Key_Right ? 1 : -1;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_PageDown:
        return shift ? 0 : 1;
    case Qt::Key_PageUp:
        return shift ? 0 : -1;
    case Qt::Key_Tab:
        return shift ? -1 : 1;
    case Qt::Key_Backtab:
        return -1;
    default:
        return 0;
    }
}

} // namespace

CDlgBase::CDlgBase()
    : trayIcon(
          AppIcon(), [this] { tray.BringBack(); }, [this] { EndProgram(); }),
      tray(*this, trayIcon, [this] { return IsBusy(); }) {
    setWindowTitle(QString::fromLatin1(kQuorvaneName) + QStringLiteral(" ver") +
                   QString::fromLatin1(kQuorvaneVersion));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PageFont());
    DialogUnits units(PageFont());
    fullSize = QSize(units.ToPixelsX(kWindowWidthUnits), units.ToPixelsY(kWindowHeightUnits));
    frameAllowance = QMargins(units.ToPixelsX(kFrameSideUnits), units.ToPixelsY(kFrameTopUnits),
                              units.ToPixelsX(kFrameSideUnits), units.ToPixelsY(kFrameSideUnits));
    resize(fullSize);
    settings.RestoreWindowPosition(*this);
    minimizeOptions = settings.ReadOptions();
    CreatePages(units);
    FitWindowOnScreen(*this, fullSize, frameAllowance);
    settings.RestoreTab(*this);
    SetUpTimers();
    qApp->installEventFilter(this);
    initialised = true;
}

void CDlgBase::CreatePages(const DialogUnits& units) {
    tabs = new CTabSP(this);
    tabs->setObjectName(QStringLiteral("1218"));
    const QRect place = units.ToPixels(kTabX, kTabY, kTabWidth, kTabHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(place.left(), place.top(), fullSize.width() - place.right() - 1,
                               fullSize.height() - place.bottom() - 1);
    layout->addWidget(tabs);
    simulationPage = new CDlgDD(jobs, nullptr);
    tallyPage = new CDlgWC(jobs, nullptr);
    jobs.AddSnapshotSource(
        [this](JobSnapshot& snapshot) { simulationPage->TakeSnapshot(snapshot); });
    jobs.AddSnapshotSource([this](JobSnapshot& snapshot) { tallyPage->TakeSnapshot(snapshot); });
    tabs->addTab(InScrollArea(simulationPage, false), QStringLiteral("簡易シミュレーション"));
    exactPage = new CDlgEX([this] { return ReadSimulationInputs(*simulationPage); }, nullptr);
    FollowSimulationInputs(*simulationPage, exactPage, [this] { exactPage->ScheduleRefresh(); });
    connect(&jobs, &JobController::JobEnded, exactPage,
            [this](const LastRunResults& runs) { exactPage->ShowLastRun(runs); });
    tabs->addTab(InScrollArea(tallyPage, false), QStringLiteral("録画ファイルから勝敗を集計する"));
    tabs->addTab(InScrollArea(exactPage, false), QStringLiteral("理論値とグラフ"));
    CreateRecordPage();
    simulationPage->RestoreSettings(settings);
    tallyPage->RestoreSettings(settings);
    exactPage->RestoreSettings(settings);
    recordPage->RestoreSettings(settings);
    ShareFolderBoxes(*tallyPage, *recordPage);
}

void CDlgBase::CreateRecordPage() {
    recordPage = new CDlgHR(
        jobs, [this] { return ReadSimulationInputs(*simulationPage).exact.firstTo; }, nullptr);
    FollowSimulationInputs(*simulationPage, recordPage, [this] { recordPage->FollowFirstTo(); });
    connect(recordPage, &CDlgHR::SimulateAtRate, this, [this](const QString& percent) {
        simulationPage->SetWinRate(percent);
        SelectTab(0);
    });
    // Its table, chart and match list take whatever room the window has.
    tabs->addTab(InScrollArea(recordPage, true), QStringLiteral("対戦成績"));
}

void CDlgBase::SetUpTimers() {
    jobEndPoll.setInterval(kJobEndPollMs);
    connect(&jobEndPoll, &QTimer::timeout, this, [this] { EndWhenJobEnded(); });
    positionSave.setSingleShot(true);
    positionSave.setInterval(kPositionSaveDelayMs);
    connect(&positionSave, &QTimer::timeout, this,
            [this] { settings.SaveWindowPosition(*this, true); });
}

CDlgBase::~CDlgBase() {
    qApp->removeEventFilter(this);
    WaitForJobEndServingWorkers();
    SaveOnClose();
    // Hidden while the job controller and every page still exist: the box that has focus hears
    // of losing it, and its page may ask them.
    hide();
}

void CDlgBase::WaitForJobEndServingWorkers() {
    // Destroyed without an end (the end waits by itself): the workers still need this thread
    // for their log appends until the job has ended.
    if (!IsBusy())
        return;
    RequestAbort();
    WaitUntil([this] { return !IsBusy(); }, kJobEndPollMs);
}

void CDlgBase::SelectTab(int index) {
    if (index >= 0 && index < tabs->count())
        tabs->setCurrentIndex(index);
    ShowSelectedPage();
}

void CDlgBase::ShowSelectedPage() {
    // The tab widget shows the current page itself; keep focus inside the visible page.
    QWidget* page = PageInside(tabs->currentWidget());
    if (page && isVisible() && !page->isAncestorOf(QApplication::focusWidget()))
        page->setFocus();
}

void CDlgBase::NextTab() {
    int next = tabs->currentIndex() + 1;
    SelectTab(next < tabs->count() ? next : 0);
}

void CDlgBase::PreviousTab() {
    int previous = tabs->currentIndex() - 1;
    SelectTab(previous < 0 ? tabs->count() - 1 : previous);
}

int CDlgBase::GetSelectedTab() const {
    return tabs->currentIndex();
}

void CDlgBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (fittedToFrame)
        return;
    fittedToFrame = true;
    // The window manager frames the window once it is shown: fit again with the real frame.
    QTimer::singleShot(0, this, [this] { FitWindowOnScreen(*this, fullSize, frameAllowance); });
}

void CDlgBase::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (initialised)
        positionSave.start();
}

void CDlgBase::closeEvent(QCloseEvent* event) {
    if (IsBusy()) {
        PutOffEndUntilJobEnded();
        event->ignore();
        return;
    }
    event->accept();
    EndProgram();
}

void CDlgBase::EndProgram() {
    if (IsBusy()) {
        PutOffEndUntilJobEnded();
        return;
    }
    SaveOnClose();
    hide();
    // The program ends here and not when its last window goes: a hidden window never "closes",
    // and a message box closed while the window is in the tray must not end it.
    if (endHandler)
        endHandler();
}

void CDlgBase::PutOffEndUntilJobEnded() {
    // Workers may be waiting for this thread in a log append: never wait for them here.
    RequestAbort();
    jobEndPoll.start();
}

void CDlgBase::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Hiding from inside the state change is not reliable: act once it has been handled.
    if (isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                tray.OnMinimized(minimizeOptions);
        });
    else if (change->oldState() & Qt::WindowMinimized)
        tray.OnRestored();
}

void CDlgBase::EndWhenJobEnded() {
    if (IsBusy())
        return;
    jobEndPoll.stop();
    EndProgram();
}

void CDlgBase::SaveOnClose() {
    if (saved)
        return;
    saved = true;
    positionSave.stop();
    settings.SaveTab(GetSelectedTab());
    tray.RemoveAtClose();
    if (tray.GetState() != TrayState::Hidden)
        settings.SaveWindowPosition(*this, false);
    simulationPage->SaveSettings(settings);
    tallyPage->SaveSettings(settings);
    exactPage->SaveSettings(settings);
    recordPage->SaveSettings(settings);
}

bool CDlgBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return HandleKey(watched, static_cast<const QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

bool CDlgBase::HandleKey(QObject* watched, const QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // isAncestorOf also holds for the widget itself; other windows (popups, dialogs) keep keys.
    if (!widget || !isAncestorOf(widget))
        return false;
    // A press goes first to what has focus, then up the parents that ignore it: it is handled
    // once, where it was aimed, and never again on its way up.
    QWidget* focus = focusWidget();
    if (focus && widget != focus && widget->isAncestorOf(focus))
        return false;
    if (key.key() == Qt::Key_Escape)
        return true;
    bool onPage = simulationPage->isAncestorOf(widget) || tallyPage->isAncestorOf(widget) ||
                  exactPage->isAncestorOf(widget) || recordPage->isAncestorOf(widget);
    const int step = TabStep(key, onPage);
    if (step == 0)
        return false;
    // Taken here, so that no widget acts on it too (a combo box that ignores Ctrl+Right would
    // pass it on to its page, now hidden, which would switch once more).
    if (step > 0)
        NextTab();
    else
        PreviousTab();
    return true;
}
