#include "analysis/InverseOdds.h"

#include <algorithm>
#include <cmath>

namespace {

// Bisection halves the interval; 2^-56 is far below the six decimals of a percentage shown.
constexpr int kBisectionSteps = 56;

// Head starts in order of growing match-win probability: -(N-1)..-1 given, 0 none, 1..N-1
// received.
EvenHandicap HandicapAt(int64_t step) {
    return {step < 0 ? 1 : step > 0 ? 2 : 0, static_cast<int>(std::abs(step)), 0};
}

long double MatchWinAt(int64_t step, int firstTo, const GameOdds& game) {
    const EvenHandicap handicap = HandicapAt(step);
    return MatchWinOdds(MatchRuleFor(firstTo, handicap.mode, handicap.amount), game);
}

// The first step of low..high for which reached, false then true along the steps, is true;
// high + 1 when none is. The steps span -(N-1)..N-1, which passes an int above N = 2^30.
template <typename Predicate> int64_t FirstStep(int64_t low, int64_t high, Predicate reached) {
    int64_t end = high + 1;
    while (low < end) {
        const int64_t middle = low + (end - low) / 2;
        if (reached(middle)) {
            end = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

} // namespace

long double GameWinForMatchWin(const MatchRule& rule, long double target) {
    if (target <= 0) {
        return 0;
    }
    if (target >= 1) {
        return 1;
    }
    long double low = 0;
    long double high = 1;
    for (int step = 0; step < kBisectionSteps; ++step) {
        const long double middle = (low + high) / 2;
        if (MatchWinOdds(rule, {middle, 1 - middle}) < target) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

EvenHandicap MostEvenHandicap(int firstTo, const GameOdds& game) {
    const int64_t n = std::max(firstTo, 1);
    const int64_t lowest = -(n - 1);
    auto win = [&](int64_t step) { return MatchWinAt(step, firstTo, game); };
    const int64_t reaching =
        FirstStep(lowest, n - 1, [&](int64_t step) { return win(step) >= 0.5L; });
    int64_t best = std::min(reaching, n - 1);
    if (reaching > lowest) {
        const int64_t below = reaching - 1;
        const long double belowGap = 0.5L - win(below);
        const long double bestGap = std::fabs(win(best) - 0.5L);
        if (belowGap < bestGap || (belowGap == bestGap && std::abs(below) < std::abs(best))) {
            best = below;
        }
    }
    // Head starts that change nothing (a rate of 0 or 100 %) are not worth giving.
    const long double bestWin = win(best);
    if (best > 0) {
        best = std::max<int64_t>(
            0, FirstStep(lowest, best, [&](int64_t step) { return win(step) >= bestWin; }));
    } else if (best < 0) {
        best = std::min<int64_t>(
            0, FirstStep(best, n - 1, [&](int64_t step) { return win(step) > bestWin; }) - 1);
    }
    EvenHandicap even = HandicapAt(best);
    even.matchWin = ComputeMatchOdds(MatchRuleFor(firstTo, even.mode, even.amount), game).win;
    return even;
}
