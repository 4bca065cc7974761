#pragma once
// The report of a set simulation: totals, rates, sweeps (タテ) and streaks as a small tree.
class CCharW;
class SetSimResults;

// Replaces out by the report of results with its report parameters. The text ends without a
// line break.
void BuildSetReport(const SetSimResults& results, CCharW& out);
