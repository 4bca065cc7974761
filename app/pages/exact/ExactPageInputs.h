#pragma once
// The simulation page's inputs as the exact-values page sees them.
#include "app/pages/simulation/SimulationInputs.h"

using ExactPageInputs = SimulationInputs;
