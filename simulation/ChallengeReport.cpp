/*
 * Turns the aggregated results of a challenger run into the report text, written piece by piece
 * into one string. BuildChallengeReport empties the string and calls the section writers in the
 * order the reader sees them, from the header to the totals. Shares of worlds are taken of the
 * number asked for, not of the number merged. The weekly lines and the week of the average win
 * come from two public functions that other code can use without building the text.
 */
#include "simulation/ChallengeReport.h"

#include "foundation/CCharW.h"

namespace {

// A rate in percent; 0 when nothing was counted (a provisional report may have
// merged nothing).
double Percent(uint64_t part, uint64_t whole) {
    // The conversion to double comes before the multiplication, so part * 100 can't overflow as an
    // integer; 1 of 8 gives 12.5.
    return whole ? static_cast<double>(part) * 100.0 / static_cast<double>(whole) : 0.0;
}

void AppendHeader(const ChallengeReportInputs& in, CCharW& out) {
    out.AppendInt(in.worlds);
    out.Append(u"個の平行世界で、");
    out.Append(in.name);
    out.Append(u"がルペリさんに挑戦しました（週");
    out.AppendInt(in.challengesPerWeek);
    out.Append(u"回／");
    out.AppendInt(in.weeks);
    out.Append(u"週／");
    out.AppendDouble2(in.winRate);
    out.Append(u"％／");
    out.AppendInt(in.firstTo);
    out.Append(u"先）\r\n");
}

void AppendWeeklyLines(const ChallengerResults& results, uint64_t worlds, CCharW& out) {
    // The separating bar is written only when lines follow it, so a run whose wins stay below one
    // percent adds nothing here.
    const std::vector<WeekPercent> lines = WeeklyPercentLines(results, worlds);
    if (!lines.empty()) {
        out.Append(u"｜\r\n");
    }
    for (const WeekPercent& line : lines) {
        out.Append(u"｜");
        out.AppendInt(line.week);
        out.Append(u"週間で、");
        out.AppendUInt64(line.percent);
        out.Append(u"％のルペリさんがアイドルデビューしています\r\n");
    }
}

void AppendOutcome(const ChallengerResults& results, const ChallengeReportInputs& in, CCharW& out) {
    const uint64_t worlds = static_cast<uint64_t>(in.worlds);
    const uint64_t won = results.WorldsWon();
    out.Append(u"｜\r\n├");
    if (won == worlds) {
        out.Append(u"すべて");
    } else {
        out.AppendUInt64(won);
        out.Append(u"個");
    }
    out.Append(u"の平行世界で、ルペリさんがアイドルデビューしました\r\n");
    if (won != worlds) {
        out.Append(u"｜（");
        out.AppendUInt64(worlds - won);
        out.Append(u"個の平行世界の");
        out.Append(in.name);
        out.Append(u"は、");
        // Both factors are widened before they are multiplied, so the product can't overflow 32
        // bits. With 5 challenges a week for 10 weeks the line says 50.
        out.AppendUInt64(static_cast<uint64_t>(in.challengesPerWeek) *
                         static_cast<uint64_t>(in.weeks));
        out.Append(u"回の挑戦であきらめました）\r\n");
    }
    out.Append(u"├ルペリさんのアイドルデビュー率：");
    out.AppendDouble(Percent(won, worlds));
    out.Append(u"％\r\n｜\r\n");
}

void AppendWinLine(const char16_t* label, int64_t challenge, int64_t week, CCharW& out) {
    out.Append(label);
    out.AppendUInt64(static_cast<uint64_t>(challenge));
    out.Append(u"回目の挑戦（");
    out.AppendUInt64(static_cast<uint64_t>(week));
    out.Append(u"週目）でルペリさんに勝利\r\n");
}

void AppendWinningChallenges(const ChallengerResults& results, int32_t challengesPerWeek,
                             CCharW& out) {
    // Without a won world the extremes are -1, which the unsigned conversion in AppendWinLine
    // would print as a huge number, so the whole section is left out.
    if (results.WorldsWon() == 0) {
        return;
    }
    const int64_t average = results.AverageWinningChallenge();
    AppendWinLine(u"├最短の勝利：", results.MinWinningChallenge(), results.FirstWinWeek(), out);
    AppendWinLine(u"├最長の勝利：", results.MaxWinningChallenge(), results.LastWinWeek(), out);
    // The week shown is the one the average challenge number falls in, not the mean of the winning
    // weeks.
    AppendWinLine(u"├勝利時平均：", average, WeekOfChallenge(average, challengesPerWeek), out);
    out.Append(u"｜\r\n");
}

void AppendTotals(const ChallengerResults& results, CCharW& out) {
    const uint64_t gamesWon = results.GamesWon();
    const uint64_t gamesLost = results.GamesLost();
    const uint64_t games = gamesWon + gamesLost;
    out.Append(u"├全平行世界総本数：");
    out.AppendUInt64(games);
    out.Append(u"本／");
    out.AppendUInt64(gamesWon);
    out.Append(u"勝");
    out.AppendUInt64(gamesLost);
    out.Append(u"敗／勝率");
    out.AppendDouble(Percent(gamesWon, games));
    out.Append(u"％\r\n");

    // A world ends at its first win, so the number of worlds won is also the number of challenges
    // won and serves as such in this line.
    const uint64_t challenges = results.ChallengesMade();
    out.Append(u"└全平行世界試合数：");
    out.AppendUInt64(challenges);
    out.Append(u"試合／");
    out.AppendUInt64(results.WorldsWon());
    out.Append(u"勝");
    out.AppendUInt64(results.ChallengesLost());
    out.Append(u"敗／勝率");
    out.AppendDouble(Percent(results.WorldsWon(), challenges));
    out.Append(u"％");
}

} // namespace

// The share only changes in weeks that had a win, so walking those weeks gives every line.
std::vector<WeekPercent> WeeklyPercentLines(const ChallengerResults& results, uint64_t worlds) {
    std::vector<WeekPercent> lines;
    uint64_t wonSoFar = 0;
    uint64_t previousPercent = 0;
    for (const auto& [week, wins] : results.WinsByWeek()) {
        wonSoFar += wins;
        // Integer division truncates. With 200 worlds and 1, 2 and 4 wins in weeks 1, 2 and 3, the
        // running sums 1, 3 and 7 give 0, 1 and 3 percent, so lines appear for weeks 2 and 3 only.
        // worlds must not be 0 once there is a win.
        const uint64_t percent = wonSoFar * 100 / worlds;
        if (percent != previousPercent) {
            lines.push_back({week, percent});
            previousPercent = percent;
        }
    }
    return lines;
}

int64_t WeekOfChallenge(int64_t challenge, int32_t challengesPerWeek) {
    // Rounds up because challenges count from 1: at 5 a week, challenge 5 gives 9 / 5 = week 1 and
    // challenge 6 gives 10 / 5 = week 2. challengesPerWeek must be above 0.
    return (challenge + challengesPerWeek - 1) / challengesPerWeek;
}

void BuildChallengeReport(const ChallengerResults& results, const ChallengeReportInputs& inputs,
                          CCharW& report) {
    report.SetText(u"");
    AppendHeader(inputs, report);
    AppendWeeklyLines(results, static_cast<uint64_t>(inputs.worlds), report);
    AppendOutcome(results, inputs, report);
    AppendWinningChallenges(results, inputs.challengesPerWeek, report);
    AppendTotals(results, report);
}
