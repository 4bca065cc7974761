#pragma once
// Seeds the calling worker's random source: from the job's fixed seed when it has one, else from
// the clock, in both cases mixed with the worker's index.
#include <cstdint>

class CWorkThread;

// Returns the state the generator starts from.
uint32_t SeedWorkerRandom(const CWorkThread& context);
