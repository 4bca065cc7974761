#pragma once
// Saving a chart as a PNG file: a modal save dialog opened in the last folder, then the chart's
// picture as the view shows it.
#include <QString>
#include <functional>

class QWidget;

// 0 when saved (path := the file written, ".png" added when the name has no extension); -1
// when the dialog was cancelled or the file could not be written (path := the name tried, or
// empty for a cancel).
int SaveWidgetAsPng(QWidget& view, QWidget* owner, const QString& suggestedPath, QString& path);

// Tests answer the save dialog through this hook instead of a person: it gets the title and the
// suggested path and returns the chosen path, or an empty text for a cancel. An empty hook
// restores the real dialog.
using PngDialogHook = std::function<QString(const QString& title, const QString& suggested)>;
void SetPngDialogHook(PngDialogHook hook);
