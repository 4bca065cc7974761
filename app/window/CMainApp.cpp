#include "app/window/CMainApp.h"

#include "app/window/CDlgBase.h"
#include "foundation/CCharW.h"
#include "startup/CopyDataMessage.h"
#include "startup/FolderListing.h"
#include "startup/ReservationFile.h"
#include "startup/StartSequence.h"

#include <QApplication>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> ToUtf16(const QStringList& arguments) {
    std::vector<std::u16string> out;
    out.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& argument : arguments) {
        out.push_back(argument.toStdU16String());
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

int CMainApp::InitInstance(QApplication& app) {
    return InitInstance(app, QApplication::arguments().mid(1));
}

int CMainApp::InitInstance(QApplication& app, const QStringList& arguments) {
    if (RunStartSequence(ToUtf16(arguments), PlatformSteps()) == StartOutcome::End) {
        return 0;
    }
    return RunMainWindow(app);
}

int CMainApp::RunMainWindow(QApplication& app) {
    CDlgBase window;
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
