/*
 * Describes the tally page as a single log pane, in a static table that callers share by
 * reference.
 */
#include "app/TallyPageTable.h"

#include <iterator>

namespace {

const ControlSpec kControls[] = {
    {1001, ControlKind::LogPane, nullptr, nullptr, 1, 175, 426, 167, false},
};

} // namespace

const PageTable& TallyPageTable() {
    static const PageTable table{428,     344, kControls, static_cast<int>(std::size(kControls)),
                                 nullptr, 0};
    return table;
}
