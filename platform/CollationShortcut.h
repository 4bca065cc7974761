#pragma once
// A cheap, exact answer for collated comparisons that first differ at a printable ASCII character,
// such as rows that start with a date and time.
#include <cstdint>

// What the comparisons below answer when the cheap rule cannot decide.
constexpr int kCollationUndecided = 2;

// -1 or 1 when the first differing units of a and b decide the collated order on their own;
// kCollationUndecided otherwise (then only the full comparison can tell). Thread-safe.
int CompareByAsciiPrimary(const char16_t* a, const char16_t* b);

// The primary ranks of a text's first characters, while they are printable ASCII of a known rank,
// one byte each, the first character in the highest byte of high.
struct CollationPrefixKey {
    uint64_t high = 0;
    uint64_t low = 0;
};

CollationPrefixKey MakeCollationPrefixKey(const char16_t* text);

// -1 or 1 when the keys of two texts decide their collated order on their own;
// kCollationUndecided otherwise (then compare the texts).
int CompareCollationPrefixKeys(const CollationPrefixKey& a, const CollationPrefixKey& b);
