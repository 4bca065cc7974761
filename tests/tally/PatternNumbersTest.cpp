#include "tally/PatternNumbers.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const wchar_t* pattern;
    bool oversized;
};

const NumberCase kNumberCases[] = {
    {L"(a)\\1", false},
    {L"(a)\\123456789", false},
    {L"(a)\\1234567890", true},
    {L"\\8888888888888888888888888888888888", true},
    {L"a{123456789}", false},
    {L"a{99999999999999999999}", true},
    {L"a{1,99999999999999999999}", true},
    {L"a{1,}b,99999999999999999999", false}, // a literal comma after the count
    {L"12345678901234567890", false},        // literal digits
    {L"\\\\12345678901234567890", false},    // an escaped backslash, then literal digits
    {L"[{,]12345678901234567890", false},    // brace and comma inside a bracket are literal
    {L"[\\]{]a{1,2}", false},
};

TEST(PatternNumbersTest, RefusesOnlyNumbersTheLibraryReads) {
    for (const NumberCase& c : kNumberCases) {
        EXPECT_EQ(HasOversizedNumber(c.pattern), c.oversized) << "pattern " << c.pattern;
    }
}

} // namespace
