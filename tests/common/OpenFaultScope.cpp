/*
 * Builds a fault rule as a closure that owns its copy of the ending, so the rule outlives this
 * call.
 */
#include "common/OpenFaultScope.h"

OpenFaultRule FailOpensEndingWith(OpenedKind kind, std::string ending, int error) {
    return [kind, ending = std::move(ending), error](OpenedKind opened, std::string_view path) {
        // The size test comes first, since the subtraction would wrap for a shorter path.
        const bool ends =
            path.size() >= ending.size() && path.substr(path.size() - ending.size()) == ending;
        return opened == kind && ends ? error : 0;
    };
}
