#pragma once
// The text the challenger simulation reports, from its aggregated results.
#include "simulation/ChallengerResults.h"

#include <cstdint>

class CCharW;

struct ChallengeReportInputs {
    double winRate = 0;            // percent, as entered
    int32_t firstTo = 1;           // N
    int32_t challengesPerWeek = 1; // K
    int32_t weeks = 1;             // W
    int32_t worlds = 1;            // P, the worlds asked for
    const char16_t* name = u"";    // the challenger's name
};

// Sets report to the report text; it ends without a line break.
void BuildChallengeReport(const ChallengerResults& results, const ChallengeReportInputs& inputs,
                          CCharW& report);
