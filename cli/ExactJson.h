#pragma once
// The exact values as JSON: the same numbers as the exact command's text, as numbers.
#include "cli/JsonOutput.h"

struct ExactInputs;

JsonDocument ExactInputsJson(const ExactInputs& inputs);
// Why a match longer than the exact values' bound has none: the reason and the bound.
JsonDocument NotComputedJson(const ExactInputs& inputs);
// One match at the inputs' rate, first-to and handicap.
JsonDocument ExactMatchJson(const ExactInputs& inputs);
// The final scores the text shows (those with a nonzero percentage).
JsonDocument FinalScoresJson(const ExactInputs& inputs);
// The challenger's story.
JsonDocument ExactChallengerJson(const ExactInputs& inputs);
