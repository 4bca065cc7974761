#include "analysis/InverseOdds.h"

#include <algorithm>
#include <cmath>

namespace {

// Bisection halves the interval; this many steps reach the end of a long double's precision.
constexpr int kBisectionSteps = 80;

// Head starts in order of growing match-win probability: -(N-1)..-1 given, 0 none, 1..N-1
// received.
EvenHandicap HandicapAt(int step, int firstTo, const GameOdds& game) {
    EvenHandicap handicap{step < 0 ? 1 : step > 0 ? 2 : 0, std::abs(step), 0};
    handicap.matchWin =
        ComputeMatchOdds(MatchRuleFor(firstTo, handicap.mode, handicap.amount), game).win;
    return handicap;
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
    // The first step whose match is won with at least 1/2.
    int low = -(n - 1);
    int high = n - 1;
    const EvenHandicap mostReceived = HandicapAt(high, n, game);
    if (mostReceived.matchWin < 0.5L) {
        return mostReceived;
    }
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (HandicapAt(middle, n, game).matchWin < 0.5L) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const EvenHandicap atOrAbove = HandicapAt(low, n, game);
    if (low == -(n - 1)) {
        return atOrAbove;
    }
    const EvenHandicap below = HandicapAt(low - 1, n, game);
    const long double aboveGap = atOrAbove.matchWin - 0.5L;
    const long double belowGap = 0.5L - below.matchWin;
    if (aboveGap != belowGap) {
        return aboveGap < belowGap ? atOrAbove : below;
    }
    return atOrAbove.amount <= below.amount ? atOrAbove : below;
}
