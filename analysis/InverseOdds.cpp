#include "analysis/InverseOdds.h"

#include <algorithm>
#include <cmath>

namespace {

// Bisection halves the interval; 2^-56 is far below the six decimals of a percentage shown.
constexpr int kBisectionSteps = 56;

// Head starts in order of growing match-win probability: -(N-1)..-1 given, 0 none, 1..N-1
// received.
EvenHandicap HandicapAt(int step, int firstTo, const GameOdds& game) {
    EvenHandicap handicap{step < 0 ? 1 : step > 0 ? 2 : 0, std::abs(step), 0};
    handicap.matchWin =
        ComputeMatchOdds(MatchRuleFor(firstTo, handicap.mode, handicap.amount), game).win;
    return handicap;
}

// The first step of low..high for which reached, false then true along the steps, is true;
// high + 1 when none is.
template <typename Predicate> int FirstStep(int low, int high, Predicate reached) {
    int end = high + 1;
    while (low < end) {
        const int middle = low + (end - low) / 2;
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
        if (ComputeMatchOdds(rule, {middle, 1 - middle}).win < target) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

EvenHandicap MostEvenHandicap(int firstTo, const GameOdds& game) {
    const int n = std::max(firstTo, 1);
    const int lowest = -(n - 1);
    auto win = [&](int step) { return HandicapAt(step, n, game).matchWin; };
    const int reaching = FirstStep(lowest, n - 1, [&](int step) { return win(step) >= 0.5L; });
    int best = std::min(reaching, n - 1);
    if (reaching > lowest) {
        const int below = reaching - 1;
        const long double belowGap = 0.5L - win(below);
        const long double bestGap = std::fabs(win(best) - 0.5L);
        if (belowGap < bestGap || (belowGap == bestGap && std::abs(below) < std::abs(best))) {
            best = below;
        }
    }
    // Head starts that change nothing (a rate of 0 or 100 %) are not worth giving.
    const long double bestWin = win(best);
    if (best > 0) {
        best = std::max(0, FirstStep(lowest, best, [&](int step) { return win(step) >= bestWin; }));
    } else if (best < 0) {
        best =
            std::min(0, FirstStep(best, n - 1, [&](int step) { return win(step) > bestWin; }) - 1);
    }
    return HandicapAt(best, n, game);
}
