#include "analysis/ChallengerOdds.h"

#include "analysis/Exponential.h"
#include "analysis/Logarithm.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this, the closed form of the mean winning challenge cancels; its series takes over.
constexpr long double kSeriesLimit = 1e-5L;
// A share reached within this relative margin counts as reached, so that exact ties (q = 0.5,
// one challenge, 50 %) are not lost to rounding.
constexpr long double kTieMargin = 1e-15L;

} // namespace

CChallengerCurve::CChallengerCurve(const MatchOdds& challenge, int64_t perWeek, int64_t weeks)
    : win(challenge.win), lose(challenge.lose), perWeek(std::max<int64_t>(perWeek, 1)),
      weeks(std::max<int64_t>(weeks, 1)) {}

long double CChallengerCurve::LogLoss() const {
    return lose > 0.5L ? LogOnePlus(-win) : Log(lose);
}

long double CChallengerCurve::ChallengeBudget() const {
    return static_cast<long double>(perWeek) * static_cast<long double>(weeks);
}

long double CChallengerCurve::ShareWonByWeek(int64_t week) const {
    if (week <= 0 || win <= 0) {
        return 0;
    }
    if (lose <= 0) {
        return 1;
    }
    const long double challenges =
        static_cast<long double>(perWeek) * static_cast<long double>(week);
    return -ExpMinusOne(challenges * LogLoss());
}

std::optional<int64_t> CChallengerCurve::WeeksToReach(long double share) const {
    if (share <= 0) {
        return 0;
    }
    if (win <= 0 || (share >= 1 && lose > 0)) {
        return std::nullopt;
    }
    if (lose <= 0) {
        return 1;
    }
    const long double exact = LogOnePlus(-share) / (LogLoss() * static_cast<long double>(perWeek));
    const long double week = std::ceil(exact * (1 - kTieMargin));
    if (!(week < 9.2e18L)) {
        return std::nullopt;
    }
    return std::max<int64_t>(static_cast<int64_t>(week), 1);
}

std::optional<int64_t> CChallengerCurve::MedianWeekOfWin() const {
    const long double wonByEnd = ShareWonByWeek(weeks);
    if (wonByEnd <= 0) {
        return std::nullopt;
    }
    return WeeksToReach(wonByEnd / 2);
}

long double CChallengerCurve::ExpectedChallenges() const {
    if (win <= 0) {
        return ChallengeBudget();
    }
    // The sum of (1 - q)^i over the K W challenges.
    return ShareWonByWeek(weeks) / win;
}

std::optional<long double> CChallengerCurve::MeanWinningChallenge() const {
    if (win <= 0) {
        return std::nullopt;
    }
    if (lose <= 0) {
        return 1;
    }
    // With 1 - q = e^-l and n challenges: 1/q - n / (e^(n l) - 1).
    const long double n = ChallengeBudget();
    const long double l = -LogLoss();
    const long double x = n * l;
    if (x < kSeriesLimit) {
        return (n + 1) / 2 - (n * n - 1) * l / 12 + (n * n * n * n - 1) * l * l * l / 720;
    }
    return 1 / win - n / ExpMinusOne(x);
}
