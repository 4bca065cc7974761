#pragma once
// The folder boxes' "..." buttons: a modal folder dialog opened on the box's folder, and the
// chosen folder written back relative to the program folder when it lies inside it.
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// 0 when a folder was chosen and written into edit; -1 when the dialog was cancelled (the box
// keeps its text).
int BrowseForFolder(QWidget* owner, QLineEdit* edit, const QString& title);

// Shows the folder dialog on initial; 0 and result := the chosen folder, or -1.
int PickFolder(QString& result, const QString& title, QWidget* owner, const QString& initial);

// Tests answer the folder dialog through this hook instead of a person: it gets the title and
// the start folder and returns the chosen folder, or an empty text for a cancel. An empty hook
// restores the real dialog.
using FolderDialogHook = std::function<QString(const QString& title, const QString& initial)>;
void SetFolderDialogHook(FolderDialogHook hook);
