#pragma once
// Numbers of the head-to-head table as text, the same on every desktop whatever its locale.
#include <string>

// A rate 0..1 as a percentage with two decimals: 0.63636 gives "63.64".
std::string TwoDecimalPercent(long double rate);
std::u16string AsciiToUtf16(const std::string& ascii);
