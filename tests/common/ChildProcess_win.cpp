// Windows cannot fork, and has no open-file limit a test could lower: the tests that need a child
// process are left out of a Windows build (their folders' CMake files name them). One that runs
// anyway fails here instead of passing without its child.
#include "common/ChildProcess.h"

#include <gtest/gtest.h>

ChildOutput RunInChild(const std::function<bool()>&, const std::function<ChildOutput()>&) {
    ADD_FAILURE() << "no child processes on Windows";
    return ChildOutput{-1, "", "no child processes on Windows"};
}

std::vector<int> RunChildrenTogether(int, const std::function<int()>&) {
    ADD_FAILURE() << "no child processes on Windows";
    return {};
}

std::function<bool()> LimitOpenFiles(int) {
    return [] { return false; };
}

std::function<bool()> AsUnprivilegedUser(const std::string&) {
    return [] { return false; };
}
