#pragma once
// What a tally leaves behind for its caller (the command line's JSON): the replays it found, what
// became of them, and the sheet it saved. Written by the tally worker, read once the job ended.
#include "tally/CTallyCount.h"

#include <string>

struct TallyRecord {
    int filesFound = 0;
    CTallyCount counts;
    std::u16string sheetPath; // empty when no sheet was saved
    // The tally went to its end (a sheet saved, or a failure said) without stopping for an
    // abort; an abort asked for after its last look at the flag changed nothing.
    bool ranToEnd = false;
};
