#pragma once
// The state of one tally run, owned by RunTally on the tally worker.
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "replay/CPrdInfo.h"
#include "replay/CRegexList.h"
#include "tally/CTallyCount.h"

#include <string>

class CModalMessage;
class CWorkData;
struct JobSnapshot;

class CTallyRun {
public:
    // messages shows the text of a pattern that does not compile; may be null.
    CTallyRun(CWorkData& job, CModalMessage* messages);
    CTallyRun(const CTallyRun&) = delete;
    CTallyRun& operator=(const CTallyRun&) = delete;
    virtual ~CTallyRun() = default;

    CWorkData& job;
    const JobSnapshot& values;
    CCharArrayW files; // full paths in the order of the search
    CCharArrayW rows;
    // The error text: why the folder gave no replays, or, once the rows are done, the messages
    // of the unreadable replays (CR LF between them) that follow the save message.
    CCharW errors;
    // Those messages as the replays are read: appending each to a CCharW would copy the whole
    // text every time, so thousands of unreadable replays would take minutes.
    std::u16string unreadable;
    // Non-zero while the log's last line is a progress line that the next message replaces.
    int progress = 0;
    CTallyCount counts;
    // The sheet saved; empty until then.
    CCharW sheetPath;
    // The replay in hand and the message of its failed read, reused from file to file rather than
    // allocated anew for each of tens of thousands of replays.
    CPrdInfo replay;
    CCharW readMessage;
    // Each filter's pattern, compiled once it compiles.
    CRegexList upperFilter;
    CRegexList lowerFilter;
};
