#include "replay/BacktrackingBound.h"

#include <gtest/gtest.h>

namespace {

struct BoundCase {
    const wchar_t* pattern;
    bool bounded;
};

const BoundCase kBoundCases[] = {
    {L"(AB)\\1", true},
    {L"(.+)\\1", true},
    {L".*(.)\\1.*", true},
    {L"(SOL|BA)\\1", true},
    {L"(a*)a*a*a*\\1", true},    // four repeats
    {L"(a*)a*a*a*a*\\1", false}, // five
    {L"(a|b|c|d|e)\\1", true},   // four bars
    {L"(a|b|c|d|e|f)\\1", false},
    {L"(a{2,3}?)x{0,16}\\1", true}, // a lazy sign is part of its repeat
    {L"((a*)*)\\xFF6(a+)=======\\1", false},
    {L"((a**))\\xFF6(a+)=======\\1", false}, // a repeated repeat
    {L"(a+?){2}*\\1", false},
    {L"(a|a|a)+\\1", false},
    {L"((a)b*)+\\2", false},    // the repeat sits in an inner group
    {L"(?:a|b)+(c)\\1", false}, // a group that captures nothing counts too
    {L"(?=a*)+(c)\\1", false},
    {L"(?:ab)+(c)\\1", true},
    {L"((ab)c)+\\2", true},
    {L"(a\\*\\|)+\\1", true}, // escaped signs are letters
    {L"([*+?|{])+\\1", true}, // so are signs inside a class
    {L"([\\]*])+\\1", true},
    {L"([^]a*])+\\1", false}, // the class ends at the first unescaped ]
    {L"([[:alpha:]*])+\\1", true},
    {L"([[.a.][=b=]]*)+\\1", false},
};

TEST(BacktrackingBoundTest, RefusesNestedRepeatsAndTooManyBranches) {
    for (const BoundCase& c : kBoundCases) {
        EXPECT_EQ(HasBoundedBacktracking(c.pattern), c.bounded) << "case " << (&c - kBoundCases);
    }
}

} // namespace
