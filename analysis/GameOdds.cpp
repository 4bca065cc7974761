/*
 * Converts a rate to win and loss odds, either by counting whole generator outputs or by dividing
 * the percentage directly.
 */
#include "analysis/GameOdds.h"

#include <algorithm>

namespace {

constexpr int kGeneratorOutputs = 32768;
constexpr int kDrawRange = 10000;

} // namespace

int GeneratorWinningOutputs(int rateHundredths) {
    // Clamping bounds the count to 0..32768; a rate of 1 gives 3.2768, rounded up to 4.
    const long long rate = std::clamp(rateHundredths, 0, kDrawRange);
    // ceil(rate x 32768 / 10000) in integers.
    return static_cast<int>((rate * kGeneratorOutputs + kDrawRange - 1) / kDrawRange);
}

GameOdds GeneratorGameOdds(int rateHundredths) {
    const int winning = GeneratorWinningOutputs(rateHundredths);
    // Dividing by a power of two keeps both sides exact.
    return {static_cast<long double>(winning) / kGeneratorOutputs,
            static_cast<long double>(kGeneratorOutputs - winning) / kGeneratorOutputs};
}

GameOdds NominalGameOdds(long double percent) {
    const long double clamped = std::clamp(percent, 0.0L, 100.0L);
    return {clamped / 100, (100 - clamped) / 100};
}
