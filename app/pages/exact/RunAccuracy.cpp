/*
 * Sets the counts of a finished simulation against the exact odds for the inputs stored with those
 * counts, so later edits on the page do not matter. The win rate becomes game odds, these and the
 * match rule become match odds, and CheckAccuracy gets successes, trials and the exact probability
 * for each labelled rate.
 */
#include "app/pages/exact/RunAccuracy.h"

#include "analysis/ChallengerOdds.h"
#include "analysis/ExactText.h"
#include "analysis/GameOdds.h"
#include "analysis/MatchOdds.h"
#include "simulation/RandomSource.h"

namespace {

GameOdds RunGameOdds(double winRate) {
    return GeneratorGameOdds(PercentToHundredths(winRate));
}

MatchOdds RunMatchOdds(const SetRunCounts& run) {
    return ComputeMatchOdds(MatchRuleFor(run.firstTo, run.handicapMode, run.handicapAmount),
                            RunGameOdds(run.winRate));
}

} // namespace

std::vector<LabelledAccuracy> SetRunAccuracy(const SetRunCounts& run) {
    const MatchOdds odds = RunMatchOdds(run);
    const uint64_t matches = run.Matches();
    // The first rate is counted over games, the other three over matches.
    return {
        {u"1本ごとの勝率",
         CheckAccuracy(run.gamesWon, run.gamesWon + run.gamesLost, RunGameOdds(run.winRate).win)},
        {u"1試合ごとの勝率", CheckAccuracy(run.matchesWon, matches, odds.win)},
        {u"タテ勝ち率", CheckAccuracy(run.sweepsWon, matches, odds.sweepWin)},
        {u"タテ負け率", CheckAccuracy(run.sweepsLost, matches, odds.sweepLoss)},
    };
}

std::vector<LabelledAccuracy> ChallengerRunAccuracy(const ChallengerRunCounts& run) {
    // Challenge matches are computed with handicap mode 0 and amount 0.
    const MatchOdds challenge =
        ComputeMatchOdds(MatchRuleFor(run.firstTo, 0, 0), RunGameOdds(run.winRate));
    const CChallengerCurve curve(challenge, run.challengesPerWeek, run.weeks);
    // The run stores losses, so 200 challenges with 150 lost give 50 won.
    const uint64_t challengesWon = run.challengesMade - run.challengesLost;
    return {
        {u"1回の挑戦で勝つ確率",
         CheckAccuracy(challengesWon, run.challengesMade, curve.ChallengeWin())},
        {IntegerText(curve.Weeks()) + u"週でルペリさんがアイドルデビューする確率",
         CheckAccuracy(run.worldsWon, run.worlds, curve.ShareWonByWeek(curve.Weeks()))},
    };
}
