#pragma once
// The main window: the tab control with the simulation, tally and exact-values pages, the job
// controller they share, and the settings file. Enter and Escape never close it; Ctrl+Left and
// Ctrl+Right on a page switch tabs. Closing while a job runs aborts the job and closes once it has
// ended.
#include "app/settings/CFileINI.h"
#include "app/window/JobController.h"
#include "app/window/TrayControl.h"
#include "app/window/TrayIcon.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class CDlgDD;
class CDlgEX;
class DialogUnits;
class CDlgWC;
class CTabSP;

class CDlgBase : public QWidget {
public:
    CDlgBase();
    ~CDlgBase() override;

    void SelectTab(int index);
    void ShowSelectedPage();
    void NextTab();
    void PreviousTab();
    int GetSelectedTab() const;

    void RequestAbort() { jobs.RequestAbort(); }
    bool IsBusy() const { return jobs.IsBusy(); }

    // The notification-area operations (the running-copy messages use the last two).
    void EnterTray() { tray.EnterTray(); }
    void LeaveTray() { tray.LeaveTray(); }
    void HideToBackground() { tray.HideToBackground(); }
    void ShowFromBackground() { tray.ShowFromBackground(); }
    void SetTrayTip(const QString& text) { tray.SetTrayTip(text); }
    void ShowTrayBalloon(const QString& text) { tray.ShowTrayBalloon(text); }
    TrayState GetTrayState() const { return tray.GetState(); }

    CDlgDD& GetSimulationPage() const { return *simulationPage; }
    CDlgWC& GetTallyPage() const { return *tallyPage; }
    CDlgEX& GetExactPage() const { return *exactPage; }
    CWorkData& GetJobRecord() { return jobs.Record(); }

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreatePages(const DialogUnits& units);
    void SetUpTimers();
    bool HandleKey(QObject* watched, const QKeyEvent& key);
    void SaveOnClose();
    void CloseWhenJobEnded();
    void WaitForJobEndPumpingEvents();

    CFileINI settings;
    JobController jobs;
    MinimizeOptions minimizeOptions;
    TrayIcon trayIcon;
    TrayControl tray;
    CTabSP* tabs = nullptr;
    CDlgDD* simulationPage = nullptr;
    CDlgWC* tallyPage = nullptr;
    CDlgEX* exactPage = nullptr;
    QTimer jobEndPoll;
    // A drag moves the window many times; its position is written once the moves pause.
    QTimer positionSave;
    // A key press travels up the parents that ignore it; it is handled for its first one only.
    const QEvent* lastKey = nullptr;
    QPointer<QWidget> lastKeyTarget;
    bool initialised = false;
    bool saved = false;
};
