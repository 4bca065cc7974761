#include "app/pages/record/ReplayOpen.h"

#include "platform/FileNames.h"

#include <QByteArray>
#include <QDesktopServices>

namespace {

DesktopOpenHook& Hook() {
    static DesktopOpenHook hook;
    return hook;
}

// A local file URL made from the name's bytes on disk, percent-encoded: a name that is not
// UTF-8 (kept as escaped units in the text) still reaches the program byte for byte, and a path
// is never taken for a web address or a command.
QUrl LocalFileUrl(const QString& path) {
    const std::string bytes = TextToFileName(path.toStdU16String());
    QByteArray encoded = QUrl::toPercentEncoding(QByteArray::fromStdString(bytes), "/");
    // A file URL's path starts with "/", before a drive ("file:///C:/...") too.
    if (!encoded.startsWith('/')) {
        encoded.prepend('/');
    }
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(QString::fromLatin1(encoded), QUrl::TolerantMode);
    return url;
}

} // namespace

bool OpenWithDesktop(const QString& path) {
    const QUrl url = LocalFileUrl(path);
    return Hook() ? Hook()(url) : QDesktopServices::openUrl(url);
}

void SetDesktopOpenHook(DesktopOpenHook hook) {
    Hook() = std::move(hook);
}
