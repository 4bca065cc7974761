#include "analysis/MatchOdds.h"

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

long double PowerOf(long double base, int64_t exponent) {
    return std::pow(base, static_cast<long double>(exponent));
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
    for (const SideScore& s : SideWinningScores(game.win, game.lose, a, b)) {
        win.Add(s.probability);
        games.Add(s.probability * static_cast<long double>(a + s.otherGames));
    }
    for (const SideScore& s : SideWinningScores(game.lose, game.win, b, a)) {
        lose.Add(s.probability);
        games.Add(s.probability * static_cast<long double>(b + s.otherGames));
    }
    // The smaller side's sum is accurate to its last digits; the larger is its complement, so
    // that the two add up to 1 and never pass it.
    MatchOdds odds{win.Value(), lose.Value(), games.Value(), PowerOf(game.win, a),
                   PowerOf(game.lose, b)};
    if (odds.win > odds.lose) {
        odds.win = 1 - odds.lose;
    } else {
        odds.lose = 1 - odds.win;
    }
    return odds;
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
