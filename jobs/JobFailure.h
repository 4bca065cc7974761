#pragma once
// The errors a job ends with (a folder not found, a file not saved, nothing to tally), kept
// beside the log that shows them so that a caller can tell a failed job from a finished one.
#include <string_view>

class CWorkData;

// Adds message, without its surrounding line breaks, as one line of the job's failures. Only the
// job's main worker calls it; the failures are read once the job has ended.
void NoteJobFailure(CWorkData& job, std::u16string_view message);
