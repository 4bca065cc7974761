#pragma once
// The main window: the tab control with the simulation, tally, exact-values and head-to-head pages,
// the job controller they share, and the settings file. Enter and Escape never close it; Ctrl+Left
// and Ctrl+Right on a page switch tabs. Every way of ending (close button, tray menu, end of
// session) saves the settings and the pattern histories and then calls the end handler; while a job
// runs the end is put off: the job is aborted and the program ends once it has ended. The window
// can be resized and maximised; it opens as large as its pages, or as the screen allows, and each
// page scrolls where the window is smaller than it.
#include "app/settings/CFileINI.h"
#include "app/window/JobController.h"
#include "app/window/TrayControl.h"
#include "app/window/TrayIcon.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class CDlgDD;
class CDlgEX;
class CDlgHR;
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

    // What ends the program once the window has saved everything (the application quits).
    void SetEndHandler(std::function<void()> handler) { endHandler = std::move(handler); }
    // Ends the program as the tray menu's exit and the end of the session do: at once when no
    // job runs, else once the aborted job has ended.
    void EndProgram();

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
    CDlgHR& GetRecordPage() const { return *recordPage; }
    CWorkData& GetJobRecord() { return jobs.Record(); }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreatePages(const DialogUnits& units);
    void CreateRecordPage();
    void SetUpTimers();
    bool HandleKey(QObject* watched, const QKeyEvent& key);
    void SaveOnClose();
    void PutOffEndUntilJobEnded();
    void EndWhenJobEnded();
    void WaitForJobEndServingWorkers();

    CFileINI settings;
    JobController jobs;
    MinimizeOptions minimizeOptions;
    TrayIcon trayIcon;
    TrayControl tray;
    CTabSP* tabs = nullptr;
    CDlgDD* simulationPage = nullptr;
    CDlgWC* tallyPage = nullptr;
    CDlgEX* exactPage = nullptr;
    CDlgHR* recordPage = nullptr;
    QTimer jobEndPoll;
    // A drag moves the window many times; its position is written once the moves pause.
    QTimer positionSave;
    std::function<void()> endHandler;
    // The client size the pages were laid out for, and the frame assumed before the real one
    // is known.
    QSize fullSize;
    QMargins frameAllowance;
    bool fittedToFrame = false;
    bool initialised = false;
    bool saved = false;
};
