#pragma once
// Waiting on the GUI thread without blocking it and without spinning a processor.
#include <functional>

// Runs the event loop until done() holds, asking it again every pollMs milliseconds; events
// (log appends of workers, timers) are served in between.
void WaitUntil(const std::function<bool()>& done, int pollMs);
