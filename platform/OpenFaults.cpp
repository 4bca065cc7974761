/*
 * Keeps one rule for the whole process, created empty on first use and read without a lock.
 */
#include "platform/OpenFaults.h"

namespace {

OpenFaultRule& Rule() {
    static OpenFaultRule rule;
    return rule;
}

} // namespace

void SetOpenFaultRule(OpenFaultRule rule) {
    Rule() = std::move(rule);
}

int OpenFault(OpenedKind kind, std::string_view path) {
    const OpenFaultRule& rule = Rule();
    return rule ? rule(kind, path) : 0;
}
