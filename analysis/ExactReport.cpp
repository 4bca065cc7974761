/*
 * Turns the odds of a match, the challenger's curve, the final scores and the accuracy checks into
 * text lines drawn as trees. Each report writes a heading, appends its branches with ├, and calls
 * CloseTree last, because which branch ends the tree depends on the inputs. The odds come from the
 * generator's rate in hundredths; the typed rate serves for labels and for one nominal comparison.
 */
#include "analysis/ExactReport.h"

#include "analysis/ChallengerOdds.h"
#include "analysis/ExactText.h"
#include "analysis/GameOdds.h"
#include "analysis/InverseOdds.h"
#include "analysis/MatchOdds.h"

#include <array>

namespace {

using Lines = std::vector<std::u16string>;

// Used both as match-win probabilities to solve for and as shares of worlds to reach.
constexpr std::array<long double, 3> kTargets = {0.5L, 0.9L, 0.99L};
// A longer list is cut to its likeliest scores: a match of first-to 1000 or less lists all its
// scores, one of a billion games would list hundreds of thousands. The window's tree shows the
// list and the line about the rest whole.
constexpr size_t kMostScoreLines = 500;

// The last branch of a tree closes it.
void CloseTree(Lines& lines) {
    // Searching backwards from position 0 tests only the start of the line. A tree without
    // branches ends in ｜ and stays as it is.
    if (!lines.empty() && lines.back().rfind(u"├", 0) == 0) {
        lines.back().replace(0, 1, u"└");
    }
}

// Without a handicap both sides need the same number of games, so one number is enough. First to
// 10 with 2 given reads as 10 wins needed and 8 losses allowed.
std::u16string RuleText(const ExactInputs& in, const MatchRule& rule) {
    if (in.handicapMode == 0) {
        return u"、1試合は" + IntegerText(rule.winsNeeded) + u"本先取。";
    }
    return u"。1試合は、" + IntegerText(rule.winsNeeded) + u"本取れば勝ち、" +
           IntegerText(rule.lossesAllowed) + u"本取られたら負け";
}

// At 3300 hundredths, 3300 x 32768 / 10000 = 10813.44 is rounded up to 10814 outputs, which shows
// as 33.001709 %.
std::u16string GeneratorText(int rateHundredths) {
    const GameOdds game = GeneratorGameOdds(rateHundredths);
    return u"（乱数では" + IntegerText(GeneratorWinningOutputs(rateHundredths)) + u"/32768＝" +
           PercentText(game.win) + u"％）";
}

// Any mode other than 0 and 1 reads as received.
std::u16string HandicapText(const EvenHandicap& handicap) {
    if (handicap.mode == 0) {
        return u"ハンデなし";
    }
    return (handicap.mode == 1 ? u"ハンデをあげる（" : u"ハンデをもらう（") +
           IntegerText(handicap.amount) + u"本）";
}

// The required rates are solved under rule, with its handicap included. The most even handicap is
// searched from the plain first-to instead, so it does not depend on the handicap entered.
void AddInverseLines(const ExactInputs& in, const MatchRule& rule, const GameOdds& game,
                     Lines& lines) {
    lines.push_back(u"｜");
    for (long double target : kTargets) {
        lines.push_back(u"├試合の勝率" + RateText(static_cast<double>(target * 100)) +
                        u"％に必要な1本の勝率：" + PercentText(GameWinForMatchWin(rule, target)) +
                        u"％");
    }
    const EvenHandicap even = MostEvenHandicap(in.firstTo, game);
    lines.push_back(u"├いちばん五分に近いハンデ：" + HandicapText(even) + u"／1試合ごとの勝率：" +
                    PercentText(even.matchWin) + u"％");
}

// weeks may lie beyond limit, since the curve's search is not bounded by the simulated span. With
// 60 weeks and a limit of 52, the text gives 60 and adds that 52 weeks do not reach it; an empty
// value means no week was found.
std::u16string WeeksText(const std::optional<int64_t>& weeks, int64_t limit) {
    if (!weeks) {
        return u"とどきません";
    }
    std::u16string text = IntegerText(*weeks) + u"週";
    if (*weeks > limit) {
        text += u"（" + IntegerText(limit) + u"週ではとどきません）";
    }
    return text;
}

} // namespace

// Only builds the text; firstTo is not compared with the limit here.
std::u16string LongMatchNote(int firstTo) {
    return u"理論値：1試合は" + IntegerText(firstTo) + u"本先取。理論値は" +
           IntegerText(kLongestExactMatch) + u"本先取まで計算します";
}

Lines ExactMatchLines(const ExactInputs& in) {
    const MatchRule rule = MatchRuleFor(in.firstTo, in.handicapMode, in.handicapAmount);
    const GameOdds game = GeneratorGameOdds(in.rateHundredths);
    const MatchOdds odds = ComputeMatchOdds(rule, game);
    // The same rule at the rate as typed, so the line below can show how much the generator's
    // rounding shifts the match odds.
    const MatchOdds nominal = ComputeMatchOdds(rule, NominalGameOdds(in.winRate));
    Lines lines = {
        u"理論値：1本の勝率は" + RateText(in.winRate) + u"％" + GeneratorText(in.rateHundredths) +
            RuleText(in, rule),
        u"｜",
        u"├1試合ごとの勝率：" + PercentText(odds.win) + u"％（1本の勝率" + RateText(in.winRate) +
            u"％どおりなら" + PercentText(nominal.win) + u"％）",
        u"├1試合の平均本数：" + DecimalText(odds.expectedGames) + u"本",
        u"｜",
        u"├" + IntegerText(rule.winsNeeded) + u"タテする確率：" + PercentText(odds.sweepWin) +
            u"％",
        u"├" + IntegerText(rule.lossesAllowed) + u"タテされる確率：" + PercentText(odds.sweepLoss) +
            u"％",
    };
    // Gets the generator's odds, so the most even handicap matches the rate the simulation plays
    // with.
    AddInverseLines(in, rule, game, lines);
    CloseTree(lines);
    return lines;
}

Lines ExactChallengerLines(const ExactInputs& in) {
    // Mode 0 and amount 0 leave out the handicap inputs: a challenge is always a plain first-to
    // match.
    const MatchOdds challenge =
        ComputeMatchOdds(MatchRuleFor(in.firstTo, 0, 0), GeneratorGameOdds(in.rateHundredths));
    const CChallengerCurve curve(challenge, in.challengesPerWeek, in.weeks);
    // Read back from the curve, which raises the input to at least 1, so that the text names the
    // same span the odds are computed for.
    const int64_t weeks = curve.Weeks();
    Lines lines = {
        u"理論値：ルペリさんへの挑戦（週" + IntegerText(curve.PerWeek()) + u"回／" +
            IntegerText(weeks) + u"週／" + RateText(in.winRate) + u"％／" +
            IntegerText(MatchRuleFor(in.firstTo, 0, 0).winsNeeded) + u"先）",
        u"｜",
        u"├1回の挑戦で勝つ確率：" + PercentText(curve.ChallengeWin()) + u"％",
        u"├" + IntegerText(weeks) + u"週でルペリさんがアイドルデビューする確率：" +
            PercentText(curve.ShareWonByWeek(weeks)) + u"％",
        u"｜",
    };
    for (long double target : kTargets) {
        lines.push_back(u"├" + RateText(static_cast<double>(target * 100)) +
                        u"％の平行世界でアイドルデビューするまで：" +
                        WeeksText(curve.WeeksToReach(target), weeks));
    }
    lines.push_back(u"｜");
    // Both this line and the mean below are left out when no world can win, as at a rate of 0; the
    // average number of challenges still has a value then, the full budget.
    if (auto median = curve.MedianWeekOfWin()) {
        lines.push_back(u"├アイドルデビューした週の中央値：" + IntegerText(*median) + u"週目");
    }
    if (auto mean = curve.MeanWinningChallenge()) {
        lines.push_back(u"├勝利時平均：" + DecimalText(*mean) + u"回目の挑戦");
    }
    lines.push_back(u"├1つの平行世界の平均挑戦回数：" + DecimalText(curve.ExpectedChallenges()) +
                    u"回");
    CloseTree(lines);
    return lines;
}

// Scores below kShownScore are dropped without a word; those above it that do not fit are counted
// in leftOut. The kept scores come back in the order of play results, not by likelihood.
Lines FinalScoreLines(const ExactInputs& in) {
    const MatchRule rule = MatchRuleFor(in.firstTo, in.handicapMode, in.handicapAmount);
    Lines lines = {u"理論値：1試合の最終スコアの分布", u"｜"};
    const ShownFinalScores shown = LikeliestFinalScores(rule, GeneratorGameOdds(in.rateHundredths),
                                                        kShownScore, kMostScoreLines);
    for (const FinalScore& score : shown.scores) {
        lines.push_back(u"├" + IntegerText(score.wins) + u"勝" + IntegerText(score.losses) +
                        u"敗：" + PercentText(score.probability) + u"％");
    }
    // Added after the scores, so when present this line is the branch that CloseTree closes.
    if (shown.leftOut > 0) {
        lines.push_back(u"├（確率の高い" + IntegerText(static_cast<int64_t>(shown.scores.size())) +
                        u"通りだけを表示、ほかの" + IntegerText(shown.leftOut) + u"通りは省略）");
    }
    CloseTree(lines);
    return lines;
}

// The rates keep the caller's order, and the verdict inside or outside is taken from the check
// rather than worked out again from the rounded numbers shown.
Lines AccuracyLines(const std::vector<LabelledAccuracy>& rates) {
    Lines lines = {u"シミュレーションの精度（95％区間）", u"｜"};
    for (const LabelledAccuracy& rate : rates) {
        const AccuracyCheck& c = rate.check;
        lines.push_back(u"├" + rate.label + u"：" + PercentText(c.observed) + u"％（" +
                        PercentText(c.interval.low) + u"〜" + PercentText(c.interval.high) +
                        u"％）／理論値：" + PercentText(c.exact) + u"％／" +
                        (c.inside ? u"区間内" : u"区間外"));
    }
    CloseTree(lines);
    return lines;
}
