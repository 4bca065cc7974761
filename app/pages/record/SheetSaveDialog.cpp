/*
 * Asks where to save the sheet, through the function held in one static slot if it is set,
 * otherwise through Qt's modal save dialog.
 */
#include "app/pages/record/SheetSaveDialog.h"

#include <QFileDialog>

namespace {

SheetDialogHook& Hook() {
    static SheetDialogHook hook;
    return hook;
}

} // namespace

QString AskSheetPath(QWidget* owner, const QString& suggested) {
    if (Hook())
        return Hook()(suggested);
    return QFileDialog::getSaveFileName(owner, QStringLiteral("表を保存"), suggested,
                                        QStringLiteral("タブ区切りの表 (*.tsv *.txt);;すべて (*)"));
}

void SetSheetDialogHook(SheetDialogHook hook) {
    Hook() = std::move(hook);
}
