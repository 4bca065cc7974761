/*
 * Turns a set of exact inputs into the parts of the exact command's document. The match, final
 * score and challenger builders each derive their own rule and game odds from the inputs, so they
 * share no state and can be called in any order. Odds are calculated as long double fractions and
 * become double percentages only when stored. The match and its final scores use the handicap
 * asked for; the challenger's part does not.
 */
#include "cli/ExactJson.h"

#include "analysis/ChallengerOdds.h"
#include "analysis/ExactReport.h"
#include "analysis/GameOdds.h"
#include "analysis/InverseOdds.h"
#include "analysis/MatchOdds.h"

#include <array>

namespace {

// Shared by the match and challenger parts: 0.5, 0.9 and 0.99 come out as 50, 90 and 99 percent.
constexpr std::array<long double, 3> kTargets = {0.5L, 0.9L, 0.99L};

// A probability as the percentage the text shows.
double Percent(long double probability) {
    // Not rounded here: 0.12345 becomes about 12.345.
    return static_cast<double>(probability * 100);
}

double TargetPercent(long double target) {
    return static_cast<double>(target * 100);
}

JsonDocument HandicapJson(const EvenHandicap& handicap) {
    // Mode 0 is no handicap, so its amount is written as 0 whatever the struct holds.
    return JsonDocument{{"handicap", HandicapName(handicap.mode)},
                        {"handicap_games", handicap.mode == 0 ? 0 : handicap.amount},
                        {"match_win", Percent(handicap.matchWin)}};
}

// An empty optional becomes JSON null, so the key stays in the document.
template <typename T> JsonDocument OptionalJson(const std::optional<T>& value) {
    return value ? JsonDocument(*value) : JsonDocument(nullptr);
}

} // namespace

JsonDocument ExactInputsJson(const ExactInputs& in) {
    return JsonDocument{
        {"win_rate", in.winRate},
        {"rate_hundredths", in.rateHundredths},
        {"first_to", in.firstTo},
        {"handicap", HandicapName(in.handicapMode)},
        {"handicap_games", in.handicapAmount},
        {"per_week", in.challengesPerWeek},
        {"weeks", in.weeks},
    };
}

JsonDocument NotComputedJson(const ExactInputs& in) {
    return JsonDocument{
        {"reason", "first_to " + std::to_string(in.firstTo) +
                       " is above the longest match whose exact values are computed"},
        {"longest_first_to", kLongestExactMatch},
    };
}

JsonDocument ExactMatchJson(const ExactInputs& in) {
    const MatchRule rule = MatchRuleFor(in.firstTo, in.handicapMode, in.handicapAmount);
    // game is the rate the generator plays; nominal below uses the rate as typed, so match_win and
    // nominal_match_win can differ.
    const GameOdds game = GeneratorGameOdds(in.rateHundredths);
    const MatchOdds odds = ComputeMatchOdds(rule, game);
    const MatchOdds nominal = ComputeMatchOdds(rule, NominalGameOdds(in.winRate));
    JsonDocument inverse = JsonDocument::array();
    // The inverse question for the same rule: which game win rate gives a match win of 50, 90 or
    // 99 percent. It depends on the rule and the target, not on the typed rate.
    for (long double target : kTargets) {
        inverse.push_back(JsonDocument{{"match_win", TargetPercent(target)},
                                       {"game_win", Percent(GameWinForMatchWin(rule, target))}});
    }
    // most_even_handicap starts from the plain first-to and the game odds, so the handicap asked
    // for has no say in it.
    return JsonDocument{
        {"wins_needed", rule.winsNeeded},
        {"losses_allowed", rule.lossesAllowed},
        {"generator_winning_outputs", GeneratorWinningOutputs(in.rateHundredths)},
        {"generator_outputs", 32768},
        {"generator_game_win", Percent(game.win)},
        {"match_win", Percent(odds.win)},
        {"nominal_match_win", Percent(nominal.win)},
        {"expected_games", static_cast<double>(odds.expectedGames)},
        {"sweep_win", Percent(odds.sweepWin)},
        {"sweep_loss", Percent(odds.sweepLoss)},
        {"game_win_needed", inverse},
        {"most_even_handicap", HandicapJson(MostEvenHandicap(in.firstTo, game))},
    };
}

JsonDocument FinalScoresJson(const ExactInputs& in) {
    const MatchRule rule = MatchRuleFor(in.firstTo, in.handicapMode, in.handicapAmount);
    JsonDocument scores = JsonDocument::array();
    for (const FinalScore& score : FinalScores(rule, GeneratorGameOdds(in.rateHundredths))) {
        // Scores under kShownScore are left out, so the listed percentages can add up to less than
        // 100.
        if (score.probability >= kShownScore) {
            scores.push_back(JsonDocument{{"wins", score.wins},
                                          {"losses", score.losses},
                                          {"percent", Percent(score.probability)}});
        }
    }
    return scores;
}

JsonDocument ExactChallengerJson(const ExactInputs& in) {
    // Mode 0 and amount 0: challenges are played without a handicap, so wins_needed here can
    // differ from the match part's.
    const MatchRule rule = MatchRuleFor(in.firstTo, 0, 0);
    const MatchOdds challenge = ComputeMatchOdds(rule, GeneratorGameOdds(in.rateHundredths));
    const CChallengerCurve curve(challenge, in.challengesPerWeek, in.weeks);
    JsonDocument reach = JsonDocument::array();
    for (long double target : kTargets) {
        // weeks is null when the curve has no week for the target.
        reach.push_back(JsonDocument{{"worlds_percent", TargetPercent(target)},
                                     {"weeks", OptionalJson(curve.WeeksToReach(target))}});
    }
    // Narrowed to double by hand before storing, which OptionalJson would not do.
    const std::optional<long double> mean = curve.MeanWinningChallenge();
    return JsonDocument{
        {"per_week", curve.PerWeek()},
        {"weeks", curve.Weeks()},
        {"wins_needed", rule.winsNeeded},
        {"challenge_win", Percent(curve.ChallengeWin())},
        {"debut_by_last_week", Percent(curve.ShareWonByWeek(curve.Weeks()))},
        {"weeks_to_reach", reach},
        {"median_week_of_win", OptionalJson(curve.MedianWeekOfWin())},
        {"mean_winning_challenge",
         mean ? JsonDocument(static_cast<double>(*mean)) : JsonDocument(nullptr)},
        {"expected_challenges", static_cast<double>(curve.ExpectedChallenges())},
    };
}
