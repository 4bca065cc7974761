#pragma once
// The controls of the head-to-head page and their ids.
#include "app/widgets/ControlTable.h"

#include <QRect>

namespace RecordId {
enum : int {
    Folder = 1501,
    BrowseFolder = 1502,
    IncludeSubfolders = 1503,
    MyPattern = 1504,
    From = 1505,
    To = 1506,
    MinGames = 1507,
    OpponentFilter = 1508,
    Start = 1509,
    Abort = 1510,
    SaveSheet = 1511,
    Simulate = 1512,
    Status = 1513,
    Table = 1514,
    Chart = 1515,
    Matches = 1516,
    Log = 1001,
};
} // namespace RecordId

const PageTable& RecordPageTable();

// The places, in dialog units, of the widgets the table does not make.
inline constexpr QRect kRecordStatusUnits{4, 57, 420, 10};
inline constexpr QRect kRecordTableUnits{2, 68, 424, 118};
inline constexpr QRect kRecordChartUnits{2, 188, 226, 110};
inline constexpr QRect kRecordMatchesUnits{230, 188, 196, 110};
