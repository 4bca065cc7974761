/*
 * Fills a JobSnapshot from command-line options, on top of defaults that hold the processor-based
 * thread count. Reading stops at the first bad value, and only after all values are in are the
 * dependent fields set: file switches, output folder and derived set count.
 */
#include "cli/SimulationOptions.h"

#include "cli/CliArguments.h"
#include "cli/CliValues.h"
#include "cli/CurrentFolder.h"
#include "jobs/StartJob.h"
#include "platform/Processors.h"
#include "simulation/InputClamp.h"

JobSnapshot SimulationPageDefaults() {
    JobSnapshot snapshot;
    snapshot.threads = InitialThreadCount(-1, ProcessorCount());
    return snapshot;
}

bool ReadThreadsOption(CCliValueReader& reader, JobSnapshot& s) {
    if (!reader.Int("--threads", 1, kMaxFieldValue, s.threads)) {
        return false;
    }
    // The value itself is left as given and only a note is written, so the JSON inputs still show
    // the number asked for.
    if (s.threads > kMaxWorkerThreads) {
        reader.notes << "note: " << s.threads << " threads are run as " << kMaxWorkerThreads
                     << "\n";
    }
    return true;
}

bool ReadSimulationOptions(CCliValueReader& reader, JobSnapshot& s) {
    bool ok = reader.WinRate("--win-rate", s.winRate) && reader.FirstTo("--first-to", s.firstTo) &&
              reader.Int("--matches", 1, kMaxFieldValue, s.matchesPerSet) &&
              reader.Int("--sets", 1, kMaxFieldValue, s.sets) &&
              reader.Int("--fixed-total", 1, kMaxFieldValue, s.totalMillions) &&
              reader.Choice("--handicap", {"none", "give", "receive"}, s.handicapMode) &&
              reader.Int("--handicap-games", 0, kMaxFieldValue, s.handicapAmount) &&
              ReadThreadsOption(reader, s) && reader.Text("--result-file", s.resultFileName) &&
              reader.Text("--detail-file", s.detailFileName) &&
              reader.Text("--output-folder", s.outputFolder);
    if (!ok) {
        return false;
    }
    const CCliArguments& arguments = reader.arguments;
    // The presence of the option switches the file on, not the content of its name.
    s.writeResultFile = arguments.Has("--result-file") ? 1 : 0;
    s.writeDetailFile = arguments.Has("--detail-file") ? 1 : 0;
    s.outputFolder = FromCurrentFolder(s.outputFolder);
    // Has to follow the reads above, since it needs the final first-to and matches, and it
    // replaces any --sets value. By the formula in the usage text, 1 million games at first-to 10
    // and 200 matches make 500 sets.
    if (arguments.Has("--fixed-total")) {
        s.fixedTotal = 1;
        s.sets = DeriveSetCount(s.totalMillions, s.firstTo, s.matchesPerSet);
    }
    return true;
}

bool ReadSeedOption(CCliValueReader& reader, CWorkData& job) {
    return reader.Seed("--seed", job);
}
