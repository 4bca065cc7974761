#pragma once
// The controls of the exact-values page and their ids. The tree and the charts are not table
// controls; their places are given here in dialog units all the same.
#include "app/widgets/ControlTable.h"

#include <QRect>

namespace ExactId {
enum : int {
    ChartChoice = 1501,
    SavePng = 1502,
    Tree = 1503,
    Charts = 1504,
};
} // namespace ExactId

const PageTable& ExactPageTable();

// x, y, width and height in dialog units.
inline constexpr QRect kExactTreeUnits{1, 2, 426, 150};
inline constexpr QRect kExactChartUnits{1, 174, 426, 168};
