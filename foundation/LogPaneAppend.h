#pragma once
// Writing a text into a log pane in one of the four log modes.
#include "foundation/LogMode.h"

#include <mutex>

class CLogPane;

// The common end of every log append, to be called inside pane.Run: selects start..len, puts
// the line break(s) of NewLine and BlankLine when the pane is not empty, then the text.
void WriteLogText(CLogPane& pane, int start, int len, const char16_t* text, LogMode mode);

// Appends text to the pane in one Run, holding lock (when given) while the selection is set and
// replaced. Never trims the pane. An empty text or a missing pane does nothing.
void AppendLogLocked(CLogPane* window, std::mutex* lock, const char16_t* text, LogMode mode);
