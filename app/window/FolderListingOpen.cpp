#include "app/window/FolderListingOpen.h"

#include "foundation/CCharW.h"
#include "platform/DesktopOpener.h"
#include "startup/FolderListing.h"

#include <QDir>
#include <QProcess>

namespace {

OpenFileHook& CurrentOpenFileHook() {
    static OpenFileHook hook;
    return hook;
}

void OpenWithDesktop(const QString& path) {
    const OpenFileHook& hook = CurrentOpenFileHook();
    if (hook) {
        hook(path);
        return;
    }
    // Started without the application object, which would need a display: the desktop's opener
    // runs on its own, and when it is missing or fails nothing is said.
    QProcess opener;
    opener.setProgram(QString::fromLatin1(DesktopOpenerProgram()));
    opener.setArguments({QDir::toNativeSeparators(path)});
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    opener.startDetached();
}

} // namespace

void SetOpenFileHook(OpenFileHook hook) {
    CurrentOpenFileHook() = std::move(hook);
}

void ListFolderToFileAndOpen(const char16_t* folder) {
    CCharW path;
    WriteFolderListing(folder, path);
    OpenWithDesktop(QString::fromUtf16(path.GetText()));
}
