#pragma once
// The gate every worker passes after each unit of work: it checks the abort flag on every pass
// and, for the main worker, rewrites the progress line at most every 500 ms.
#include <cstdint>

class CWorkData;

struct ProgressGate {
    int print = 0;         // 1 for the main worker, which writes progress lines
    uint32_t lastTime = 0; // tick when the gate last opened
    int lines = 0;         // progress lines written so far
    int total = 0;         // units in this worker's share
    int done = 0;          // units of the chunks already finished
};

inline constexpr uint32_t kGateInterval = 500;

void InitGate(ProgressGate& gate, bool print, uint32_t now, int total);

// 1 to go on, 0 to stop because the user aborted. unitIndex is the unit in progress within the
// current chunk.
int PassGate(ProgressGate& gate, CWorkData& job, int unitIndex);
