#include "replay/PatternNumbers.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const wchar_t* pattern;
    OversizedNumber oversized;
};

const NumberCase kNumberCases[] = {
    {L"(a)\\1", OversizedNumber::None},
    {L"(a)\\123456789", OversizedNumber::None},
    {L"(a)\\1234567890", OversizedNumber::BackReference},
    {L"\\8888888888888888888888888888888888", OversizedNumber::BackReference},
    {L"a{123456789}", OversizedNumber::None},
    {L"a{99999999999999999999}", OversizedNumber::Count},
    {L"a{1,99999999999999999999}", OversizedNumber::Count},
    {L"a{1,}b,99999999999999999999", OversizedNumber::None}, // a literal comma after the count
    {L"12345678901234567890", OversizedNumber::None},        // literal digits
    {L"\\\\12345678901234567890",
     OversizedNumber::None}, // an escaped backslash, then literal digits
    {L"[{,]12345678901234567890",
     OversizedNumber::None}, // brace and comma inside a bracket are literal
    {L"[\\]{]a{1,2}", OversizedNumber::None},
};

TEST(PatternNumbersTest, RefusesOnlyNumbersTheLibraryReads) {
    for (const NumberCase& c : kNumberCases) {
        EXPECT_EQ(FindOversizedNumber(c.pattern), c.oversized) << "pattern " << c.pattern;
    }
}

} // namespace
