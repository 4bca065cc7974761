#pragma once
// Builds a page's widgets from its control table.
#include "app/widgets/ControlTable.h"

#include <map>

class DialogUnits;
class QWidget;

// Stacks page's direct children so that no frame or label lies over a control, whatever order
// they were made in: clicks and drops reach the control under the pointer.
void KeepControlsOnTop(QWidget& page);

// Creates every control of table on page (object name = control id), sizes the page, and
// returns the controls by id. Frames and labels lie under the controls.
std::map<int, QWidget*> BuildPage(QWidget* page, const PageTable& table, const DialogUnits& units);
