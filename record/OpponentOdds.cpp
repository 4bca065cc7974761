/*
 * Turns the counts of one table line into rates, then puts the per-game rate and both ends of its
 * interval through the same first-to-N computation, so the three chances differ only in the rate
 * assumed.
 */
#include "record/OpponentOdds.h"

#include "analysis/MatchOdds.h"
#include "record/OpponentLine.h"

namespace {

long double FirstToChance(const MatchRule& rule, long double gameRate) {
    return ComputeMatchOdds(rule, GameOdds{gameRate, 1 - gameRate}).win;
}

} // namespace

OpponentOdds ComputeOpponentOdds(const OpponentLine& line, int firstTo) {
    OpponentOdds odds;
    const int decisions = line.wins + line.losses;
    odds.hasDecisions = decisions > 0;
    if (odds.hasDecisions) {
        odds.matchWinRate = static_cast<long double>(line.wins) / decisions;
    }
    const long long games = line.gamesWon + line.gamesLost;
    odds.hasGames = games > 0;
    // Without games there is no rate to compute from: the chances stay 0 and hasGames tells the
    // reader to ignore them. matchWinRate is already set by then.
    if (!odds.hasGames) {
        return odds;
    }
    odds.gameWinRate = static_cast<long double>(line.gamesWon) / static_cast<long double>(games);
    odds.interval =
        WilsonInterval(static_cast<uint64_t>(line.gamesWon), static_cast<uint64_t>(games), kZ95);
    const MatchRule rule = MatchRuleFor(firstTo, 0, 0);
    odds.chance = FirstToChance(rule, odds.gameWinRate);
    odds.chanceLow = FirstToChance(rule, odds.interval.low);
    odds.chanceHigh = FirstToChance(rule, odds.interval.high);
    return odds;
}
