#pragma once
// A worker's share of a set simulation played on 16 lanes of its generator. Every engine,
// reference or kernel, plays the same lanes, so a fixed seed gives the same results on every
// machine. Finished sets are merged in blocks of whole sets, so a stop leaves whole sets only.
#include "simulation/SetEngine.h"
#include "simulation/fast/EngineChoice.h"

#include <cstdint>

class CWorkThread;
class SetSimResults;

namespace fast {

// Games each lane plays between two passes of the gate (16 times as many in all).
inline constexpr uint32_t kGateStepsPerLane = 1024;

// Blocks gathered before they are merged into the shared results: at the kernels' speed a block
// takes microseconds, and taking the job lock that often makes two threads pass its cache lines
// back and forth.
inline constexpr int kBlocksPerMerge = 32;

// Plays `share` sets with the rules of params (params.sets is not used) on the lanes of
// startState, merging into shared under params.job's lock (no lock without a job) and passing
// params.gate, when set, with the number of sets finished so far. Detail lines and rules the
// kernels cannot take are played by the reference engine. 1 when done, 0 when stopped.
int PlaySetShareOnLanes(const SetSimParams& params, uint32_t startState, int share,
                        SetSimResults& shared, EngineKind engine);

// In place of RunSetShare: this worker's share on lanes from the thread's generator state, with
// the engine ChosenEngine() names.
int RunSetShareLanes(CWorkThread& context, SetSimResults& shared, bool isMain);

} // namespace fast
