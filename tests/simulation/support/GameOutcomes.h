#pragma once
// Generator states that make the next games come out as wanted at a win rate of 50 %.
#include <cstdint>
#include <string>

inline constexpr int kEvenRate = 5000;

// A state from which the next draws win ('o') and lose ('x') the games of pattern in order at
// kEvenRate: a game is won exactly when the generator's 15-bit output is below 16384.
uint32_t StateForOutcomes(const std::string& pattern);
