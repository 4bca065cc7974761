#include "app/window/CMainApp.h"

#include "app/window/CDlgBase.h"
#include "app/window/NumberLocale.h"
#include "app/window/QtTranslations.h"
#include "foundation/CCharW.h"
#include "startup/CopyDataMessage.h"
#include "startup/FolderListing.h"
#include "startup/ReservationFile.h"
#include "startup/StartSequence.h"

#include <QApplication>
#include <QSessionManager>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> ArgumentsAfterProgram(int argc, char** argv) {
    std::vector<std::u16string> out;
    for (int i = 1; i < argc; ++i) {
        out.push_back(QString::fromLocal8Bit(argv[i]).toStdU16String());
    }
    return out;
}

StartSequenceSteps PlatformSteps() {
    StartSequenceSteps steps;
    steps.listFolder = [](const CCharW& folder) { ListFolderToFileAndOpen(folder.GetText()); };
    steps.reachRunningCopy = [](const CCharW& text) {
        return SendToRunningCopy(kCopyDataHandOff, QString::fromUtf16(text.GetText()));
    };
    steps.writeReservation = [](const CCharW& text) { WriteReservationFile(text); };
    return steps;
}

// What the running window does with a message from another start.
void DeliverToWindow(CDlgBase& window, uint32_t code, const QString& text) {
    if (code == kCopyDataHandOff) {
        // Restoring the window takes it out of the tray or the background first.
        window.LeaveTray();
        window.ShowFromBackground();
    } else if (code == kCopyDataBalloon) {
        window.ShowTrayBalloon(text);
        window.SetTrayTip(text);
    } else if (code == kCopyDataTrayTip) {
        window.SetTrayTip(text);
    }
}

} // namespace

int CMainApp::InitInstance(int argc, char** argv) {
    if (RunStartSequence(ArgumentsAfterProgram(argc, argv), PlatformSteps()) == StartOutcome::End) {
        return 0;
    }
    // Qt sees only the program's name: every argument belongs to the start, and Qt takes its own
    // settings (platform, display, style) from its environment variables.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    KeepNumbersLocaleIndependent();
    InstallQtJapanese(app);
    return RunMainWindow(app);
}

int CMainApp::RunMainWindow(QApplication& app) {
    // The program ends when the window says so, after it has saved everything; a window hidden
    // in the tray or a closed message box decides nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    CDlgBase window;
    window.SetEndHandler([] { QCoreApplication::quit(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.EndProgram(); });
    RunningCopyServer link(&window);
    link.SetCopyDataHandler(
        [&window](uint32_t code, const QString& text) { DeliverToWindow(window, code, text); });
    link.SetObserver(copyDataObserver);
    link.Start();
    mainWindow = &window;
    window.show();
    const int status = app.exec();
    mainWindow = nullptr;
    return status;
}
