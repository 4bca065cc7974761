#pragma once
// The state of one tally run, owned by RunTally on the tally worker.
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "replay/CRegexList.h"
#include "replay/CReplayListing.h"
#include "replay/CReplayReader.h"
#include "tally/CTallyCount.h"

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
    // The replays of the tally folder.
    CReplayListing listing;
    CCharArrayW rows;
    // Once the rows are done, the messages of the unreadable replays (CR LF between them) that
    // follow the save message, or the message of a failed save.
    CCharW errors;
    // Non-zero while the log's last line is a progress line that the next message replaces.
    int progress = 0;
    CTallyCount counts;
    // The sheet saved; empty until then.
    CCharW sheetPath;
    CReplayReader reader;
    // Each filter's pattern, compiled once it compiles.
    CRegexList upperFilter;
    CRegexList lowerFilter;
};
