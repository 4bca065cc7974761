#pragma once
class CTallyRun;

// Lists the .prd files of the tally folder (and its subfolders when asked) into run.files.
// 0; -1 with the message in run.errors (missing folder, no replay in it); -2 when aborted.
int CollectReplayFiles(CTallyRun& run);
