/*
 * Asks for a target path, through the hook if one is set, and writes the widget's picture there as
 * PNG. The path goes back to the caller even when writing fails, which tells a failure from a
 * cancel.
 */
#include "app/pages/exact/ChartPng.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace {

PngDialogHook& Hook() {
    static PngDialogHook hook;
    return hook;
}

QString AskForPath(QWidget* owner, const QString& suggested) {
    const QString title = QStringLiteral("グラフをPNGファイルに保存します");
    if (Hook())
        return Hook()(title, suggested);
    return QFileDialog::getSaveFileName(owner, title, suggested, QStringLiteral("PNG画像 (*.png)"));
}

} // namespace

void SetPngDialogHook(PngDialogHook hook) {
    Hook() = std::move(hook);
}

int SaveWidgetAsPng(QWidget& view, QWidget* owner, const QString& suggestedPath, QString& path) {
    path = AskForPath(owner, suggestedPath);
    if (path.isEmpty())
        return -1;
    // A name such as "week" becomes "week.png"; one with another extension keeps it, though the
    // content is still PNG.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // Written beside the target and renamed over it, so a failure leaves no broken picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !view.grab().save(&file, "PNG"))
        return -1;
    return file.commit() ? 0 : -1;
}
