#pragma once
// The main worker's wait for the other workers of its job, with the animated waiting line.
#include <functional>

class CWorkThread;

// isComplete is called under the job lock every 500 ms. Returns 1 when it answered true, 0 when
// the user aborted first (the provisional-result message has then been written).
int WaitForOthers(CWorkThread& context, const std::function<bool()>& isComplete);
