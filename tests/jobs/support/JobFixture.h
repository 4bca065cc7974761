#pragma once
// A job record wired to a memory log pane and a fake clock, for the tests of the job layer.
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <string>

class JobFixture : public ::testing::Test {
protected:
    JobFixture() {
        job.clock = &clock;
        job.logPane = &pane;
    }

    // The pane's text as UTF-8, so failures print readably.
    std::string Log() { return Utf8(pane.GetAllText()); }
    static std::string Utf8(const std::u16string& text);

    CFakeClock clock;
    CMemoryLogPane pane;
    CWorkData job;
};
