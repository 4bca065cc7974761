#pragma once
// A worker's part of a set simulation: its share of the sets, played in chunks of 1000, each
// finished set merged into the shared results under the job lock.
#include "simulation/SetEngine.h"

class CWorkThread;
class SetSimResults;

inline constexpr int kSetChunkSize = 1000;

// Plays params.sets sets, merging each finished one. 1 when all were played, 0 when stopped
// (the unfinished set is dropped).
int RunSetChunk(const SetSimParams& params, SetSimResults& shared);

// Plays this worker's share of the job's sets. 1 when done, 0 when stopped by an abort.
int RunSetShare(CWorkThread& context, SetSimResults& shared, bool isMain);

// The chunk parameters from the job's values.
SetSimParams MakeSetSimParams(CWorkData& job, ProgressGate& gate, int sets);
