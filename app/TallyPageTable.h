#pragma once
// The controls of the tally page.
#include "app/ControlTable.h"

const PageTable& TallyPageTable();
