#pragma once
// The estimates of every line of a head-to-head table at one first-to value. A first-to value
// of hundreds of millions takes milliseconds a line, so this runs off the GUI thread and stops as
// soon as its answer is no longer wanted.
#include "record/OpponentOdds.h"

#include <functional>
#include <vector>

struct RecordTable;

// One per opponent line and the total's last; false (odds incomplete) once stale() holds.
bool ComputeTableOdds(const RecordTable& table, int firstTo, const std::function<bool()>& stale,
                      std::vector<OpponentOdds>& odds);
