#pragma once
// Builds a page's widgets from its control table.
#include "app/widgets/ControlTable.h"

#include <map>

class DialogUnits;
class QWidget;

// Creates every control of table on page (object name = control id), sizes the page, and
// returns the controls by id.
std::map<int, QWidget*> BuildPage(QWidget* page, const PageTable& table, const DialogUnits& units);
