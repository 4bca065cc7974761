#pragma once
// A worker's part of a challenger simulation: its share of the worlds, played
// in chunks of 10000, each finished world merged into the shared results under
// the job lock.
#include "simulation/ChallengeEngine.h"

class ChallengerResults;
class CWorkThread;

inline constexpr int kWorldChunkSize = 10000;

// Plays params.worlds worlds, merging each finished one. 1 when all were
// played, 0 when stopped (the unfinished world is dropped).
int RunWorldChunk(const ChallengeParams& params, ChallengerResults& shared);

// Plays this worker's share of the job's worlds. 1 when done, 0 when stopped by
// an abort.
int RunWorldShare(CWorkThread& context, ChallengerResults& shared, bool isMain);

// The chunk parameters from the job's values.
ChallengeParams MakeChallengeParams(CWorkData& job, ProgressGate& gate, int worlds);
