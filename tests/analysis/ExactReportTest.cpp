/*
 * Checks the text blocks of the exact report by their shape and their numbers. ExpectTree tests
 * the frame that the match, challenger and score blocks share, for ordinary and extreme inputs.
 * The other tests look at how a long score list is cut, whether the shown percentages add up, and
 * how the accuracy lines are worded.
 */
#include "analysis/ExactReport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Lines = std::vector<std::u16string>;

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::u16string& text, const std::u16string& start) {
    return text.rfind(start, 0) == 0;
}

// A report tree: a title, the ｜ under it, branches and spacers, closed by one └ line.
void ExpectTree(const Lines& lines, const std::string& name) {
    // The smallest tree has a title, a spacer and a closing line. The check also protects the
    // fixed index and back() below.
    ASSERT_GE(lines.size(), 3u) << name;
    EXPECT_EQ(lines[1], u"｜") << name;
    EXPECT_TRUE(StartsWith(lines.back(), u"└")) << name;
    // Stops before the last line, which has its own mark, so lines[i + 1] always exists. Two
    // spacers in a row count as an error.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i] == u"｜" || StartsWith(lines[i], u"├")) << name << " line " << i;
        EXPECT_FALSE(lines[i] == u"｜" && lines[i + 1] == u"｜") << name << " line " << i;
    }
}

TEST(ExactReportTest, EveryBlockIsAClosedTreeForAnyInputs) {
    // The first two numbers give the same win rate, in percent and in hundredths of a percent:
    // 57.5 goes with 5750.
    const ExactInputs cases[] = {
        {33, 3300, 10, 0, 2, 7, 52},
        {0, 0, 1, 0, 0, 1, 1},
        {100, 10000, 3, 1, 2, 2, 3},
        {57.5, 5750, 8, 1, 2, 1, 9},
        {12.34, 1234, 1000, 2, 999, 999999999, 999999999},
        {33, 3300, 999999999, 0, 0, 7, 52},
    };
    for (const ExactInputs& in : cases) {
        const std::string name = std::to_string(in.winRate) + "/" + std::to_string(in.firstTo);
        ExpectTree(ExactMatchLines(in), name + " match");
        ExpectTree(ExactChallengerLines(in), name + " challenger");
        ExpectTree(FinalScoreLines(in), name + " scores");
    }
}

// A billion-game match has some 200,000 scores that would show: the likeliest are listed, and
// one line says how many were left out.
TEST(ExactReportTest, ALongScoreListIsCutToItsLikeliestScores) {
    const Lines lines = FinalScoreLines({33, 3300, 999999999, 0, 0, 7, 52});
    // Title and spacer, 500 scores, and the line that tells how many were left out.
    ASSERT_EQ(lines.size(), 2u + 500u + 1u);
    EXPECT_TRUE(StartsWith(lines.back(), u"└（確率の高い500通りだけを表示、ほかの"));
    EXPECT_NE(lines.back().find(u"通りは省略）"), std::u16string::npos);
    EXPECT_EQ(FinalScoreLines({50, 5000, 1000, 0, 0, 7, 52}).back().find(u"省略"),
              std::u16string::npos);
}

TEST(ExactReportTest, ShownFinalScoresAddUpToTheWhole) {
    for (int firstTo : {1, 5, 10, 100, 1000}) {
        const Lines lines = FinalScoreLines({45, 4500, firstTo, 0, 0, 7, 52});
        double total = 0;
        // The scores start after the title and the spacer. The sum reaches 100 only if no score
        // with a visible share is left out, so these lengths must stay below the cut.
        for (size_t i = 2; i < lines.size(); ++i) {
            const size_t colon = lines[i].find(u'：');
            std::string digits;
            for (char16_t c : lines[i].substr(colon + 1)) {
                // The full-width percent sign does not fit in a char and is dropped; what remains
                // after the colon must be plain digits and a point for stod.
                if (c != u'％') {
                    digits.push_back(static_cast<char>(c));
                }
            }
            total += std::stod(digits);
        }
        EXPECT_NEAR(total, 100, 1e-4) << firstTo;
    }
}

TEST(ExactReportTest, AccuracyLinesSayWhetherTheExactValueIsInside) {
    const Lines lines = AccuracyLines({{u"1試合ごとの勝率", CheckAccuracy(5020, 10000, 0.5L)},
                                       {u"1本ごとの勝率", CheckAccuracy(5300, 10000, 0.5L)}});
    // Title, spacer and one line for each of the two entries.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], u"シミュレーションの精度（95％区間）");
    // 5020 of 10000 is 50.2 percent. The middle of the interval is 50.199923, slightly nearer to
    // one half, as a Wilson interval gives.
    EXPECT_EQ(lines[2], u"├1試合ごとの勝率：50.200000％（49.220137〜51.179709％）／理論値：50."
                        u"000000％／区間内");
    // The second interval reaches about one point to each side of 53 percent, so 50 percent lies
    // outside it.
    EXPECT_TRUE(StartsWith(lines[3], u"└1本ごとの勝率：53.000000％"));
    EXPECT_NE(lines[3].find(u"／区間外"), std::u16string::npos);
}

} // namespace
