#pragma once
// The report of a set simulation: totals, rates, sweeps (タテ) and streaks as a small tree.
#include <cstdint>

class CCharW;
class SetSimResults;

// Replaces out by the report of results with its report parameters. The text ends without a
// line break.
void BuildSetReport(const SetSimResults& results, CCharW& out);
// part x 100 / whole, the report's rates; 0 when whole is 0.
double ReportRate(uint64_t part, uint64_t whole);
