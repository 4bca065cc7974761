#pragma once
// The simulation page's inputs as the exact-values page sees them: read with the page's own
// rules, but never written back, so that looking does not change what the user is typing.
#include "analysis/ExactReport.h"

#include <cstdint>
#include <vector>

class CDlgDD;

// The exact values of a longer match take seconds (a billion games take minutes); the page
// computes and draws matches up to this first-to only, so that typing never stalls the window.
inline constexpr int kLongestExactMatch = 10000;

struct ExactPageInputs {
    ExactInputs exact;
    std::vector<int32_t> sweepFirstTos; // the usable values of the sweep's first-to list
};

ExactPageInputs ReadExactPageInputs(const CDlgDD& page);
