#pragma once
// What the exact-values tree shows: the blocks of lines for the current inputs and the last
// simulations.
#include "analysis/ExactReport.h"
#include "app/pages/exact/ExactTree.h"
#include "simulation/LastRunResults.h"

// The exact values for the inputs (a note instead for a match longer than the page computes).
std::vector<TreeBlock> ExactBlocks(const ExactInputs& inputs);
// How accurate the last set simulation and challenger run were; computed once per job.
std::vector<TreeBlock> AccuracyBlocks(const LastRunResults& lastRun);
