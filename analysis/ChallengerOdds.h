#pragma once
// Exact results of the challenger's story: challenges of first to N, K a week, until the first
// win or W weeks. The number of the winning challenge is geometric with the odds q of one
// challenge, so the share of worlds that have won by week w is 1 - (1 - q)^(K w).
#include "analysis/MatchOdds.h"

#include <cstdint>
#include <optional>

class CChallengerCurve {
public:
    // challenge: the odds of one challenge; perWeek and weeks are raised to at least 1.
    CChallengerCurve(const MatchOdds& challenge, int64_t perWeek, int64_t weeks);

    long double ChallengeWin() const { return win; }
    int64_t PerWeek() const { return perWeek; }
    int64_t Weeks() const { return weeks; }

    // The share of worlds that have won by the end of week (0 for week 0), not limited to W.
    long double ShareWonByWeek(int64_t week) const;
    // The first week by which at least share of the worlds have won; none when no week does
    // (a challenge cannot be won, or the week is beyond 64 bits). Not limited to W.
    std::optional<int64_t> WeeksToReach(long double share) const;
    // The median week of the win among the worlds that win within W weeks.
    std::optional<int64_t> MedianWeekOfWin() const;
    // Challenges a world makes on average, counting K x W for a world that gives up.
    long double ExpectedChallenges() const;
    // The mean number of the winning challenge among the worlds that win within W weeks; none
    // when no world can win.
    std::optional<long double> MeanWinningChallenge() const;

private:
    // log(1 - q), accurate for q near 0 and near 1.
    long double LogLoss() const;
    long double ChallengeBudget() const;

    long double win;
    long double lose;
    int64_t perWeek;
    int64_t weeks;
};
