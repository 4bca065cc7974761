#pragma once
// Reading and writing a page's controls by their id, whatever widget carries it: the settings
// and the snapshot see a page only through these.
#include <QString>

class QWidget;

QWidget* FindControl(const QWidget& page, int id);

// The text of an edit box or of a combo box's edit part; empty when the control is missing.
QString GetControlText(const QWidget& page, int id);
void SetControlText(QWidget& page, int id, const QString& text);

// Check boxes: 1 when checked.
int GetCheck(const QWidget& page, int id);
void SetCheck(QWidget& page, int id, int checked);

// Lists: the selected index, -1 when nothing is selected.
int GetListIndex(const QWidget& page, int id);
void SetListIndex(QWidget& page, int id, int index);
