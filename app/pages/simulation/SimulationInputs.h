#pragma once
// The simulation page's inputs as a plain value for the pages that follow it: read with the
// page's own rules, but never written back, so that looking does not change what the user is
// typing.
#include "analysis/ExactReport.h"

#include <cstdint>
#include <functional>
#include <vector>

class CDlgDD;
class QObject;

struct SimulationInputs {
    ExactInputs exact;
    std::vector<int32_t> sweepFirstTos; // the usable values of the sweep's first-to list
};

SimulationInputs ReadSimulationInputs(const CDlgDD& page);
// Calls changed (in receiver's lifetime) whenever the user changes one of those inputs.
void FollowSimulationInputs(const CDlgDD& page, QObject* receiver, std::function<void()> changed);
