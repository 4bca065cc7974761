#pragma once
// The controls of the tally page and their ids.
#include "app/widgets/ControlTable.h"

namespace TallyId {
enum : int {
    BrowseTallyFolder = 1383,
    IncludeSubfolders = 1384,
    TallyFolder = 1030,
    OutputFolder = 1188,
    BrowseOutputFolder = 1391,
    OutputName = 1399,
    Overwrite = 1385,
    OutputBesideReplays = 1386,
    UpperEnabled = 1395,
    UpperField = 1396,
    UpperPattern = 1400,
    LowerEnabled = 1397,
    LowerField = 1398,
    LowerPattern = 1282,
    MinGames = 1401,
    Start = 1394,
    Abort = 1393,
    Log = 1001,
};
} // namespace TallyId

// A free-standing text of the page, placed as the control table places the boxes.
struct LabelSpec {
    int id;
    const char16_t* text;
    int x, y, width, height;
};

const PageTable& TallyPageTable();
// The page's labels; count receives their number.
const LabelSpec* TallyPageLabels(int& count);
