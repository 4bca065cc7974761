#pragma once
// Adds a text to a job's log pane in one of the four modes. The pane keeps about the last 15000
// characters: before an append to a longer text the first 5000 are dropped.
#include "foundation/LogMode.h"

class CLogPane;

inline constexpr int kLogTrimThreshold = 15000;
inline constexpr int kLogTrimAmount = 5000;

// The whole append runs inside one CLogPane::Run, so no other append comes between its steps.
// An empty text or a missing pane adds nothing.
void AppendLog(CLogPane* pane, const char16_t* text, LogMode mode);
