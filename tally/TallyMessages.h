#pragma once
// The tally's own log lines: progress over the replays and the summary of what it passed over.
class CCharW;
class CTallyRun;
struct CTallyCount;

// From the eleventh replay on, every fifth one: "…がんばってるよー！：i/n" with alternating faces,
// the first on a new line and each further one replacing it.
void ReportTallyProgress(CTallyRun& run, int index, int total);
// One line per non-zero skip count (too few games, upper filter, lower filter), CR LF between.
void DescribeSkips(const CTallyCount& counts, CCharW& summary);
