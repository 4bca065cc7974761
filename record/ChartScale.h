#pragma once
// The scales of the head-to-head chart: calendar marks along a month axis, and whole-number steps
// along a count axis.
#include "record/RecordPeriods.h"

#include <string>
#include <vector>

struct AxisMark {
    MonthNumber at;
    std::string label; // "YYYY-MM", or "YYYY" where the marks are a year or more apart
};

// Marks at the starts of months within from..to (both included), every 1, 2, 3 or 6 months or
// every 1, 2, 3, 5, 10, 20, ... years counted from January: the shortest step that gives at most
// most marks.
std::vector<AxisMark> MonthAxisMarks(MonthNumber from, MonthNumber to, int most);

// The step of a count axis from 0 up to highest: 1, 2 or 5 times a power of ten, the smallest
// that reaches highest in at most intervals steps.
long long CountStep(long long highest, int intervals);
