#pragma once
// Work run in a child process, for what must not touch the test process itself: a lower
// open-file limit, another user.
#include <functional>
#include <string>

struct ChildOutput {
    int status = -1; // the child's exit status; 125 when prepare refused, -1 when it crashed
    std::string out;
    std::string err;
};

// Forks; the child calls prepare (false skips the work), does body and ends with its status,
// handing its two texts back. The caller must have no thread running.
ChildOutput RunInChild(const std::function<bool()>& prepare,
                       const std::function<ChildOutput()>& body);
inline constexpr int kChildSkipped = 125;

// How many descriptors the calling process has open.
int OpenDescriptorCount();
// prepare for RunInChild: the open-file limit set to what is open now plus extra.
std::function<bool()> LimitOpenFiles(int extra);
