#pragma once
// The application's start: reads the command line, writes a folder listing, hands the start over to
// a running copy, or opens the main window and runs until it closes.
#include "app/window/RunningCopyLink.h"

class QApplication;
class QWidget;

class CMainApp {
public:
    // Runs the whole start with the program's command line; the exit status. The arguments are
    // read before the application object exists: Qt would take some of them for itself, and a
    // folder listing needs no display.
    int InitInstance(int argc, char** argv);

    // The main window while it is shown, else null.
    QWidget* GetMainWnd() const { return mainWindow; }

    // Sees every message the running copy accepts (tests watch the hand-off through it).
    void SetCopyDataObserver(RunningCopyServer::CopyDataHandler handler) {
        copyDataObserver = std::move(handler);
    }

    // Shows the main window and runs the application until the window ends the program; the
    // exit status.
    int RunMainWindow(QApplication& app);

private:
    QWidget* mainWindow = nullptr;
    RunningCopyServer::CopyDataHandler copyDataObserver;
};
