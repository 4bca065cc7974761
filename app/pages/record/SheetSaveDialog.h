#pragma once
// The save dialog of the head-to-head sheet.
#include <QString>
#include <functional>

class QWidget;

// The path chosen in a modal save dialog opened on suggested (the dialog asks before
// overwriting); empty when cancelled.
QString AskSheetPath(QWidget* owner, const QString& suggested);

// Tests answer the dialog through this hook instead of a person: it gets the suggested path and
// returns the chosen one, or an empty text for a cancel. An empty hook restores the dialog.
using SheetDialogHook = std::function<QString(const QString& suggested)>;
void SetSheetDialogHook(SheetDialogHook hook);
