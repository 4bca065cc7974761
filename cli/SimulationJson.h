#pragma once
// The simulations' numbers as JSON: the inputs as the job ran with them and each report.
#include "cli/JsonOutput.h"

class CWorkData;
struct ChallengerRunCounts;
struct JobSnapshot;
struct SetRunCounts;

// The engine kernel that plays the games ("reference", "portable", "avx2", "avx512").
const char* RunningEngineName();
// --seed as given, or null when the generators started from the clock.
JsonDocument FixedSeedJson(const CWorkData& job);
// The inputs of a set simulation (and of each sweep point), as read and clamped.
JsonDocument SetInputsJson(const JobSnapshot& s, const CWorkData& job);
// Every number of a set simulation's report.
JsonDocument SetReportJson(const SetRunCounts& run);
// The inputs of a challenger run, as read and clamped.
JsonDocument ChallengeInputsJson(const JobSnapshot& s, const CWorkData& job);
// Every number of a challenger run's report.
JsonDocument ChallengeReportJson(const ChallengerRunCounts& run);
