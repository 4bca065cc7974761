/*
 * Writes a small tree of replay files into a temporary folder, runs the record job over it and
 * checks the resulting table against figures worked out by hand. The tree has to be written before
 * a run, which reads it through the folder and settings held as members. A run leaves its result
 * in the outcome member and its log in the pane, so a test can look at both afterwards.
 */
#include "support/RecordFixture.h"

#include "jobs/CWorkData.h"
#include "platform/Utf8.h"
#include "support/ReplayBytes.h"

// With a minimum of 2 games, s3 (1 + 0) falls short, s1 has a wanted name on each side and s2 has
// none.
const TreeReplay kKnownTree[12] = {
    {"a1.prd", 15, 1, 1, "ME", 3, "ALICE", 1},   {"a2.prd", 15, 2, 1, "ALICE", 3, "ME", 2},
    {"a3.prd", 15, 3, 1, "ME", 3, "ALICE", 0},   {"sub/a4.prd", 15, 4, 1, "ALICE", 2, "ME", 2},
    {"a5.prd", 15, 5, 1, "ME", 3, "ALICE", 2},   {"sub/a6.prd", 15, 6, 1, "ALICE", 1, "ME", 3},
    {"b1.prd", 16, 1, 1, "BOB", 3, "ME", 0},     {"sub/deep/b2.prd", 16, 1, 2, "ME", 0, "BOB", 3},
    {"b3.prd", 16, 1, 3, "ME2", 3, "BOB", 1},    {"s1.prd", 17, 1, 1, "ME", 3, "ME2", 1},
    {"s2.prd", 17, 1, 1, "CAROL", 3, "DAVE", 1}, {"s3.prd", 15, 7, 1, "ME", 1, "ALICE", 0},
};

RecordFixture::RecordFixture() = default;

void RecordFixture::WriteReplay(const TreeReplay& replay) const {
    ReplayFacts facts;
    const int date[6] = {replay.year, replay.month, replay.day, 12, 0, 0};
    std::copy(date, date + 6, facts.date);
    facts.player1Name = replay.player1;
    facts.player1Games = static_cast<unsigned char>(replay.games1);
    facts.player2Name = replay.player2;
    facts.player2Games = static_cast<unsigned char>(replay.games2);
    WriteBytes(folder.Make(std::string("tree/") + replay.path), MakeReplayBytes(facts));
}

void RecordFixture::WriteTree() const {
    for (const TreeReplay& replay : kKnownTree) {
        WriteReplay(replay);
    }
    // It has a replay's extension, so its content is what tells it apart.
    WriteBytes(folder.Make("tree/not-a-replay.prd"), std::vector<unsigned char>(200, 'x'));
}

std::string RecordFixture::Run(const RecordFilter& filter) {
    JobSnapshot values;
    values.tallyFolder = Utf8ToUtf16(folder.Path() + "/" + treeSpelling);
    values.includeSubfolders = subfolders ? 1 : 0;
    RecordRequest request;
    request.indexPath = IndexPath();
    request.filter = filter;
    request.indexBusyMs = indexBusyMs;
    // Clears what an earlier run on the same fixture left.
    outcome = RecordOutcome();
    {
        // The workers use request and outcome, so both are declared outside the job's block and
        // outlive it.
        CWorkData job;
        job.clock = clock;
        pane.abortFlag = &job.abortRequested;
        StartJob(job, values, &pane, RecordJobWorkers(request, outcome, nullptr));
        job.workers.WaitForAll();
    }
    // The flag belonged to the job, which is gone by now.
    pane.abortFlag = nullptr;
    return Utf16ToUtf8(pane.GetAllText());
}

RecordFilter RecordFixture::MyFilter() {
    RecordFilter filter;
    filter.me = u"ME|ME2";
    filter.minGames = 2;
    return filter;
}

bool RecordFixture::HasKnownTable(const RecordOutcome& outcome) {
    const RecordTable& table = outcome.table;
    // ALICE gives 3+2+3+2+3+3 = 16 games and BOB 0+0+3 = 3, which makes the total of 19.
    return outcome.tableReady && table.opponents.size() == 2 && table.opponents[0].matches == 6 &&
           table.opponents[0].wins == 4 && table.opponents[1].matches == 3 &&
           table.total.gamesWon == 19;
}
