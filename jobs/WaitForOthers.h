#pragma once
// The main worker's wait for the other workers of its job, with the animated waiting line.
#include <cstdint>
#include <functional>

class CWorkThread;

// The wait looks at the merge and the abort flag this often, so that an abort or the last merge
// ends it at once; the waiting line still changes only every 500 ms.
inline constexpr uint32_t kWaitSlice = 20;

// isComplete is called under the job lock every kWaitSlice ms. Returns 1 when it answered true, 0
// when the user aborted first (the provisional-result message has then been written).
int WaitForOthers(CWorkThread& context, const std::function<bool()>& isComplete);
