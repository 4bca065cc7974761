#pragma once
// Work run in a child process, for what must not touch the test process itself: a lower
// open-file limit, another user.
#include <functional>
#include <string>
#include <vector>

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

// Forks count children that wait at a gate, opens it for all of them at once and collects their
// exit statuses (-1 for one that crashed); each child's status is what body returns, or 1 when
// the gate failed. The caller must have no thread running.
std::vector<int> RunChildrenTogether(int count, const std::function<int()>& body);

// How many descriptors the calling process has open.
int OpenDescriptorCount();
// prepare for RunInChild: the open-file limit set to what is open now plus extra.
std::function<bool()> LimitOpenFiles(int extra);
// prepare for RunInChild: the child runs as a user to whom mode 000 means what it says (root
// reads every file whatever its mode), owning everything under folder.
std::function<bool()> AsUnprivilegedUser(const std::string& folder);
