#pragma once
// A worker's share of the challenger's parallel worlds played on 16 lanes of its generator.
// Every engine, reference or kernel, plays the same lanes, so a fixed seed gives the same results
// on every machine. Finished worlds are merged in blocks of whole worlds, so a stop leaves whole
// worlds only.
#include "simulation/ChallengeEngine.h"
#include "simulation/fast/EngineChoice.h"

#include <cstdint>

class ChallengerResults;
class CWorkThread;

namespace fast {

// Plays `share` worlds with the rules of params (params.worlds is not used) on the lanes of
// startState, merging into shared under params.job's lock (no lock without a job) and passing
// params.gate, when set, with the number of worlds finished so far. Rules the kernels cannot
// take are played by the reference engine. 1 when done, 0 when stopped.
int PlayWorldShareOnLanes(const ChallengeParams& params, uint32_t startState, int share,
                          ChallengerResults& shared, EngineKind engine);

// In place of RunWorldShare: this worker's share on lanes from the thread's generator state,
// with the engine ChosenEngine() names.
int RunWorldShareLanes(CWorkThread& context, ChallengerResults& shared, bool isMain);

} // namespace fast
