/*
 * Asks for a folder, starting from the one named in a box, and writes the choice back.
 * BrowseForFolder resolves the box's text to a start path, PickFolder gets the answer from the
 * hook or the real dialog, and the result is made relative before it reaches the box.
 */
#include "app/widgets/FolderPicker.h"

#include "foundation/CCharW.h"
#include "foundation/Paths.h"

#include <QFileDialog>
#include <QLineEdit>

namespace {

constexpr int kBoxTextMax = 515;

FolderDialogHook& Hook() {
    static FolderDialogHook hook;
    return hook;
}

QString ToQString(const CCharW& text) {
    return QString::fromUtf16(text.GetText());
}

} // namespace

void SetFolderDialogHook(FolderDialogHook hook) {
    Hook() = std::move(hook);
}

int PickFolder(QString& result, const QString& title, QWidget* owner, const QString& initial) {
    QString chosen = Hook() ? Hook()(title, initial)
                            : QFileDialog::getExistingDirectory(owner, title, initial,
                                                                QFileDialog::ShowDirsOnly);
    // Both sources report a cancel as an empty text; result is then left untouched.
    if (chosen.isEmpty())
        return -1;
    result = chosen;
    return 0;
}

int BrowseForFolder(QWidget* owner, QLineEdit* edit, const QString& title) {
    // The text is cut before the slash is added, so the path passed on can have 516 characters.
    QString boxText = edit->text().left(kBoxTextMax);
    if (!boxText.isEmpty() && !boxText.endsWith(u'/'))
        boxText += u'/';
    CCharW start;
    ResolveFolderPath(start, boxText.toStdU16String().c_str());
    QString chosen;
    if (PickFolder(chosen, title, owner, ToQString(start)) != 0)
        return -1;
    CCharW relative;
    relative.SetText(chosen.toStdU16String().c_str());
    MakeAppRelative(relative);
    edit->setText(ToQString(relative));
    return 0;
}
