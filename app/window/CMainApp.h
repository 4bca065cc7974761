#pragma once
// The application's start: reads the command line, writes a folder listing, hands the start over to
// a running copy, or opens the main window and runs until it closes.
#include "app/window/RunningCopyLink.h"

#include <QStringList>

class QApplication;
class QWidget;

class CMainApp {
public:
    // Runs the whole start with the arguments after the program itself; the exit status.
    int InitInstance(QApplication& app, const QStringList& arguments);
    // The same with the application's own command line.
    int InitInstance(QApplication& app);

    // The main window while it is shown, else null.
    QWidget* GetMainWnd() const { return mainWindow; }

    // Sees every message the running copy accepts (tests watch the hand-off through it).
    void SetCopyDataObserver(RunningCopyServer::CopyDataHandler handler) {
        copyDataObserver = std::move(handler);
    }

private:
    int RunMainWindow(QApplication& app);

    QWidget* mainWindow = nullptr;
    RunningCopyServer::CopyDataHandler copyDataObserver;
};
