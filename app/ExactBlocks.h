#pragma once
// What the exact-values tree shows: the blocks of lines for the current inputs and the last
// simulations.
#include "analysis/ExactReport.h"
#include "app/ExactTree.h"
#include "simulation/LastRunResults.h"

std::vector<TreeBlock> ExactBlocks(const ExactInputs& inputs, const LastRunResults& lastRun);
