#pragma once
// The exact values as text lines, drawn as the small trees of the simulation reports
// (｜, ├, └), for the command line and the window.
#include "analysis/WilsonInterval.h"

#include <string>
#include <vector>

// The simulation page's inputs that the exact values depend on.
struct ExactInputs {
    double winRate = 33;       // percent, as typed
    int rateHundredths = 3300; // the rate the simulation plays with (truncated hundredths)
    int firstTo = 10;
    int handicapMode = 0; // 0 none, 1 given, 2 received
    int handicapAmount = 2;
    int challengesPerWeek = 7;
    int weeks = 52;
};

// The longest match whose exact values are computed, in the window and on the command line
// alike: the largest first-to any input accepts. Only the terms near the likeliest scores are
// summed, so even this takes about a second.
inline constexpr int kLongestExactMatch = 999999999;
// What is shown instead of the exact values of a longer match.
std::u16string LongMatchNote(int firstTo);

// One match at the page's rate, first-to and handicap.
std::vector<std::u16string> ExactMatchLines(const ExactInputs& inputs);
// The challenger's story (first to N without handicap, K a week, W weeks).
std::vector<std::u16string> ExactChallengerLines(const ExactInputs& inputs);
// Scores below this would show as 0.000000 %; a long match has thousands of them.
inline constexpr long double kShownScore = 5e-9L;

// Every final score of one match that is shown with a nonzero percentage.
std::vector<std::u16string> FinalScoreLines(const ExactInputs& inputs);

struct LabelledAccuracy {
    std::u16string label;
    AccuracyCheck check;
};

// How well simulated rates agree with the exact ones (95 % Wilson intervals).
std::vector<std::u16string> AccuracyLines(const std::vector<LabelledAccuracy>& rates);
