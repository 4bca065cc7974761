#pragma once
// How far the last simulations lie from the exact values of their own inputs.
#include "analysis/ExactReport.h"
#include "simulation/LastRunResults.h"

// The game, match and タテ rates of a set simulation.
std::vector<LabelledAccuracy> SetRunAccuracy(const SetRunCounts& run);
// The odds of one challenge and the share of worlds that won within the run's weeks.
std::vector<LabelledAccuracy> ChallengerRunAccuracy(const ChallengerRunCounts& run);
