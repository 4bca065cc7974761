#include "analysis/MatchOdds.h"

#include "analysis/IntegerPower.h"
#include "analysis/SideScores.h"

#include <algorithm>
#include <cmath>

namespace {

// Compensated summation: the terms are positive but span many orders of magnitude.
class CCompensatedSum {
public:
    void Add(long double x) {
        const long double next = sum + x;
        compensation += std::fabs(sum) >= std::fabs(x) ? (sum - next) + x : (x - next) + sum;
        sum = next;
    }
    long double Value() const { return sum + compensation; }

private:
    long double sum = 0;
    long double compensation = 0;
};

// The probability that a side needing `needed` games wins before the other reaches `limit`.
long double SideSum(long double p, long double q, int64_t needed, int64_t limit) {
    CCompensatedSum sum;
    VisitSideWinningScores(p, q, needed, limit,
                           [&](const SideScore& s) { sum.Add(s.probability); });
    return sum.Value();
}

} // namespace

MatchRule MatchRuleFor(int firstTo, int handicapMode, int handicapAmount) {
    const int64_t n = std::max(firstTo, 1);
    const int64_t h = std::clamp<int64_t>(handicapAmount, 0, n - 1);
    MatchRule rule{n, n};
    if (handicapMode == 1) {
        rule.lossesAllowed = n - h;
    } else if (handicapMode == 2) {
        rule.winsNeeded = n - h;
    }
    return rule;
}

MatchOdds ComputeMatchOdds(const MatchRule& rule, const GameOdds& game) {
    const int64_t a = rule.winsNeeded;
    const int64_t b = rule.lossesAllowed;
    CCompensatedSum win, lose, games;
    VisitSideWinningScores(game.win, game.lose, a, b, [&](const SideScore& s) {
        win.Add(s.probability);
        games.Add(s.probability * static_cast<long double>(a + s.otherGames));
    });
    VisitSideWinningScores(game.lose, game.win, b, a, [&](const SideScore& s) {
        lose.Add(s.probability);
        games.Add(s.probability * static_cast<long double>(b + s.otherGames));
    });
    // The smaller side's sum is accurate to its last digits; the larger is its complement, so
    // that the two add up to 1 and never pass it.
    MatchOdds odds{win.Value(), lose.Value(), games.Value(), IntegerPower(game.win, a),
                   IntegerPower(game.lose, b)};
    if (odds.win > odds.lose) {
        odds.win = 1 - odds.lose;
    } else {
        odds.lose = 1 - odds.win;
    }
    return odds;
}

long double MatchWinOdds(const MatchRule& rule, const GameOdds& game) {
    const long double a = static_cast<long double>(rule.winsNeeded);
    const long double b = static_cast<long double>(rule.lossesAllowed);
    // The player is the less likely winner when the losses expected before the a-th win reach
    // b; that side's terms end early, the other side is its complement.
    if (a * game.lose >= b * game.win) {
        return SideSum(game.win, game.lose, rule.winsNeeded, rule.lossesAllowed);
    }
    return 1 - SideSum(game.lose, game.win, rule.lossesAllowed, rule.winsNeeded);
}

std::vector<FinalScore> FinalScores(const MatchRule& rule, const GameOdds& game) {
    const int64_t a = rule.winsNeeded;
    const int64_t b = rule.lossesAllowed;
    std::vector<FinalScore> scores;
    for (const SideScore& s : SideWinningScores(game.win, game.lose, a, b)) {
        scores.push_back({a, s.otherGames, s.probability});
    }
    const std::vector<SideScore> lost = SideWinningScores(game.lose, game.win, b, a);
    for (auto it = lost.rbegin(); it != lost.rend(); ++it) {
        scores.push_back({it->otherGames, b, it->probability});
    }
    return scores;
}

namespace {

// A final score with its place in the order of FinalScores.
struct PlacedScore {
    FinalScore score;
    int64_t place = 0;
};

// The likelier first; of two equally likely scores the one listed first.
bool Likelier(const PlacedScore& x, const PlacedScore& y) {
    return x.score.probability != y.score.probability ? x.score.probability > y.score.probability
                                                      : x.place < y.place;
}

} // namespace

ShownFinalScores LikeliestFinalScores(const MatchRule& rule, const GameOdds& game,
                                      long double minimum, size_t most) {
    const int64_t a = rule.winsNeeded;
    const int64_t b = rule.lossesAllowed;
    ShownFinalScores shown;
    // A heap whose top is the least likely score kept so far.
    std::vector<PlacedScore> kept;
    auto offer = [&](const PlacedScore& placed) {
        if (placed.score.probability < minimum || most == 0) {
            return;
        }
        if (kept.size() < most) {
            kept.push_back(placed);
            std::push_heap(kept.begin(), kept.end(), Likelier);
            return;
        }
        ++shown.leftOut;
        if (Likelier(placed, kept.front())) {
            std::pop_heap(kept.begin(), kept.end(), Likelier);
            kept.back() = placed;
            std::push_heap(kept.begin(), kept.end(), Likelier);
        }
    };
    VisitSideWinningScores(game.win, game.lose, a, b, [&](const SideScore& s) {
        offer({{a, s.otherGames, s.probability}, s.otherGames});
    });
    VisitSideWinningScores(game.lose, game.win, b, a, [&](const SideScore& s) {
        offer({{s.otherGames, b, s.probability}, b + (a - 1 - s.otherGames)});
    });
    std::sort(kept.begin(), kept.end(),
              [](const PlacedScore& x, const PlacedScore& y) { return x.place < y.place; });
    for (const PlacedScore& placed : kept) {
        shown.scores.push_back(placed.score);
    }
    return shown;
}
