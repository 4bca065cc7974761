#pragma once
// The simulation page's inputs as the exact-values page sees them.
#include "app/pages/simulation/SimulationInputs.h"

// The exact values of a longer match take seconds (a billion games take minutes); the page
// computes and draws matches up to this first-to only, so that typing never stalls the window.
inline constexpr int kLongestExactMatch = 10000;

using ExactPageInputs = SimulationInputs;
