#pragma once
// The options every simulation command shares with the simulation page.
#include "jobs/JobSnapshot.h"

class CCliValueReader;
class CWorkData;

// The simulation page's values when nothing was saved; the thread field holds the processor
// count.
JobSnapshot SimulationPageDefaults();

// Reads every option of the set simulation into snapshot; the fixed total, when given, then
// decides the set count. False on a bad value.
bool ReadSimulationOptions(CCliValueReader& reader, JobSnapshot& snapshot);
// --threads T; more threads than a job runs are noted.
bool ReadThreadsOption(CCliValueReader& reader, JobSnapshot& snapshot);
// --seed X puts a fixed seed into the job record.
bool ReadSeedOption(CCliValueReader& reader, CWorkData& job);
