#pragma once
// Seeds the calling worker's random source: from the job's fixed seed when it has one, else from
// the clock, in both cases mixed with the worker's index.
class CWorkThread;

void SeedWorkerRandom(const CWorkThread& context);
