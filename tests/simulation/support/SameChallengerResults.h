#pragma once
// Expects two challenger results to agree in every aggregate the reports read.
#include "simulation/ChallengerResults.h"

void ExpectSameChallengerResults(const ChallengerResults& expected,
                                 const ChallengerResults& actual);
