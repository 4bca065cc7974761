#pragma once
// The text the challenger simulation reports, from its aggregated results.
#include "simulation/ChallengerResults.h"

#include <cstdint>
#include <vector>

class CCharW;

struct ChallengeReportInputs {
    double winRate = 0;            // percent, as entered
    int32_t firstTo = 1;           // N
    int32_t challengesPerWeek = 1; // K
    int32_t weeks = 1;             // W
    int32_t worlds = 1;            // P, the worlds asked for
    const char16_t* name = u"";    // the challenger's name
};

// One weekly line of the report: by the end of week, percent (truncated) of the worlds had won.
struct WeekPercent {
    int32_t week = 0;
    uint64_t percent = 0;
};

// The weeks in which the truncated share of worlds won changes, as the report lists them.
std::vector<WeekPercent> WeeklyPercentLines(const ChallengerResults& results, uint64_t worlds);
// The week in which the challenge with this overall number falls.
int64_t WeekOfChallenge(int64_t challenge, int32_t challengesPerWeek);

// Sets report to the report text; it ends without a line break.
void BuildChallengeReport(const ChallengerResults& results, const ChallengeReportInputs& inputs,
                          CCharW& report);
