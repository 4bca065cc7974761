#pragma once
// Which patterns the backtracking executor may run. It has no step limit, so a pattern whose
// search can grow without bound is refused before any name is matched: a repeated group that
// holds a repeat or an alternative takes exponential time on a 16-letter name, and every further
// repeat or alternative multiplies the work.
#include <string>

// Repeats and alternatives allowed in all: with four, the slowest such patterns found take a
// fraction of a millisecond on a 16-letter name; with five, some take milliseconds, which tens of
// thousands of replays turn into minutes.
constexpr int kMaxBacktrackingBranches = 4;

// Whether pattern (already known to compile) has no repeated group holding a repeat or an
// alternative and at most kMaxBacktrackingBranches repeats and alternatives in all.
bool HasBoundedBacktracking(const std::wstring& pattern);
