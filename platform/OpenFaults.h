#pragma once
// A seam through which a test makes chosen opens fail as the system would (too many open files,
// access denied, an I/O error), to show what the jobs do then on any machine and as any user.
// No program code sets a rule; without one every open goes to the system.
#include <functional>
#include <string_view>

enum class OpenedKind { File, Folder };

// The errno that the open of path (as the caller names it) fails with, or 0 to let it go on.
using OpenFaultRule = std::function<int(OpenedKind kind, std::string_view path)>;

// Sets the rule, or clears it with an empty one; only while no job runs.
void SetOpenFaultRule(OpenFaultRule rule);
// 0, or the errno the rule gives this open.
int OpenFault(OpenedKind kind, std::string_view path);
