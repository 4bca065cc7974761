#include "app/pages/record/ReplayOpen.h"

#include <QDesktopServices>

namespace {

DesktopOpenHook& Hook() {
    static DesktopOpenHook hook;
    return hook;
}

} // namespace

bool OpenWithDesktop(const QString& path) {
    // A local file URL: a path is never taken for a web address or a command.
    const QUrl url = QUrl::fromLocalFile(path);
    return Hook() ? Hook()(url) : QDesktopServices::openUrl(url);
}

void SetDesktopOpenHook(DesktopOpenHook hook) {
    Hook() = std::move(hook);
}
