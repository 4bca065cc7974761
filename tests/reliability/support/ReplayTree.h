#pragma once
// Replay files and a tally job over a folder, for the tests of hostile replay trees.
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "platform/Clock.h"

#include <string>

// A well-formed 112-byte replay head: ABC against XY, 3 games to 1.
std::string ReplayHead();
// Writes bytes to path with plain system calls (fast enough for hundreds of thousands of files).
void WriteSmallFile(const std::string& path, const std::string& bytes);

class TallyJob {
public:
    TallyJob();

    // Tallies folder and its subfolders into output/Marel.csv, waits for the worker to end, and
    // returns the log's text as UTF-8.
    std::string Run(const std::string& folder, const std::string& output);
    // The sheet as UTF-16 (empty when none was written).
    static std::u16string ReadSheet(const std::string& output);

    CFakeClock clock;
    CMemoryLogPane pane;
    CWorkData job; // last: its end waits for the worker that uses the members above
};
