#pragma once
// Makes chosen opens fail, as the system would, for as long as the scope lives.
#include "platform/OpenFaults.h"

#include <string>

class OpenFaultScope {
public:
    explicit OpenFaultScope(OpenFaultRule rule) { SetOpenFaultRule(std::move(rule)); }
    OpenFaultScope(const OpenFaultScope&) = delete;
    OpenFaultScope& operator=(const OpenFaultScope&) = delete;
    ~OpenFaultScope() { SetOpenFaultRule({}); }
};

// A rule that fails every open of the given kind whose path ends with ending, with error.
OpenFaultRule FailOpensEndingWith(OpenedKind kind, std::string ending, int error);
