#pragma once
// The fixed-size head of a replay file and how it is checked and decoded.
#include <cstddef>

class CPrdInfo;

constexpr std::size_t kPrdHeadSize = 112;

enum class PrdHeadCheck {
    Ok,
    TooShort,  // fewer than kPrdHeadSize bytes
    NotReplay, // the magic "SP" is missing
    BadDate,   // a date or time byte above 99
};

// Checks size bytes of a head in the order the reader reports them, and fills info only when
// every check passed.
PrdHeadCheck DecodePrdHead(const unsigned char* head, std::size_t size, CPrdInfo& info);
