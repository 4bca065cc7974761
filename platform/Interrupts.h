#pragma once
// Ctrl+C while a command-line job runs: the first one stores 1 into the flag (the job's abort
// button); a second one ends the process at once with exitStatus. One watch at a time.
#include <atomic>

void WatchInterrupts(std::atomic<int>& flag, int exitStatus);
// Puts back the handling there was before the watch.
void StopWatchingInterrupts();
