#pragma once
// Numbers as the exact-value texts show them, in the formats of the simulation reports.
#include <cstdint>
#include <string>

// A probability as a percentage with six decimals; a value too small for six decimals in
// scientific notation, so that it does not read as impossible.
std::u16string PercentText(long double probability);
// Six decimals, as the reports show rates and means.
std::u16string DecimalText(long double value);
// Two decimals with trailing zeros and point removed, as the reports show the win rate.
std::u16string RateText(double percent);
std::u16string IntegerText(int64_t value);
