#include "app/window/FolderListingOpen.h"

#include "foundation/CCharW.h"
#include "startup/FolderListing.h"

#include <QDesktopServices>
#include <QUrl>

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
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
