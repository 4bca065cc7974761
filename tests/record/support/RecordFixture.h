#pragma once
// A replay tree with known results and the head-to-head job run over it, with its index in the
// same temporary folder.
#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "platform/Clock.h"
#include "record/RecordJob.h"
#include "support/CRecordingLogPane.h"

#include <string>

struct TreeReplay {
    const char* path; // relative to the tree
    int year;         // 2000 + year
    int month;
    int day;
    const char* player1;
    int games1;
    const char* player2;
    int games2;
};

// Me as ME or ME2 against ALICE (4 won, 1 lost, 1 drawn: ○●○△○○) and BOB (1 won, 2 lost:
// ●●○), then one replay with me on both sides, one without me, one of a single game, and one
// file that is not a replay.
extern const TreeReplay kKnownTree[12];

class RecordFixture {
public:
    RecordFixture();

    void WriteTree() const;
    void WriteReplay(const TreeReplay& replay) const;
    std::string TreePath(const std::string& relative) const {
        return folder.Path() + "/tree/" + relative;
    }
    const std::string& IndexPath() const { return indexPath; }
    // Runs the job over the tree to its end; the log's text as UTF-8.
    std::string Run(const RecordFilter& filter);
    // me = "ME|ME2", at least 2 games, any day.
    static RecordFilter MyFilter();
    // Whether outcome holds the table that kKnownTree gives with MyFilter.
    static bool HasKnownTable(const RecordOutcome& outcome);

    TempFolder folder;
    std::string indexPath = folder.Path() + "/index.sqlite"; // the job's
    CRecordingLogPane pane;
    RecordOutcome outcome;
    int indexBusyMs = kIndexBusyWaitMs;
    std::string treeSpelling = "tree"; // how the job is given the tree's folder
    bool subfolders = true;
    CClock* clock = &SystemClock(); // the job's
};
