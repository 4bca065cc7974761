/*
 * Turns the merged per-set lists into text, using only their sums, largest entries and averages.
 * BuildSetReport runs the sections in a fixed order, and each leaves the text where the next can
 * go on: the header, totals and sweeps end with a line break, a streak pair does not. The report
 * parameters must be stored in the results beforehand, with the handicap already limited, since
 * the sections subtract it from firstTo as it is.
 */
#include "simulation/SetReport.h"

#include "foundation/CCharW.h"
#include "simulation/SetSimResults.h"

#include <climits>
#include <cstdint>

namespace {

// A maximum: -1 for an empty list; streaks of more than 2^31 games still print whole.
void AppendMaximum(CCharW& out, int64_t value) {
    // The empty list's -1 has to take the signed branch; as an unsigned 64-bit number it would
    // print as 18446744073709551615.
    if (value <= INT_MAX) {
        out.AppendInt(static_cast<int>(value));
    } else {
        out.AppendUInt64(static_cast<unsigned long long>(value));
    }
}

void AppendHeader(const SetSimResults& r, CCharW& out) {
    int h = r.handicapAmount;
    out.Append(u"1本の勝率は");
    out.AppendDouble2(r.winRate);
    out.Append(u"％");
    // With a handicap, winning and losing need their own numbers. For first to 5 and an amount of
    // 2, mode 1 prints 5 to win and 3 to lose, mode 2 prints 3 and 5. This branch breaks the line,
    // while the other lets the sentence run on.
    if (r.handicapMode == 1 || r.handicapMode == 2) {
        out.Append(u"。1試合は、");
        out.AppendInt(r.handicapMode == 1 ? r.firstTo : r.firstTo - h);
        out.Append(u"本取れば勝ち、");
        out.AppendInt(r.handicapMode == 1 ? r.firstTo - h : r.firstTo);
        out.Append(u"本取られたら負け\r\n");
    } else {
        out.Append(u"、1試合は");
        out.AppendInt(r.firstTo);
        out.Append(u"本先取。");
    }
    out.Append(u"1セット");
    out.AppendInt(r.matchesPerSet);
    out.Append(u"試合を、");
    out.AppendInt(r.sets);
    out.Append(u"セット試行しました\r\n");
}

void AppendGamesAndMatches(const SetSimResults& r, CCharW& out) {
    // Each list holds one entry per set, so its sum is the total over the run. Handicap credits
    // are not in these game counts, so the rate comes from played games alone.
    uint64_t won = r.lists[ValueGamesWon].sum;
    uint64_t lost = r.lists[ValueGamesLost].sum;
    out.Append(u"｜\r\n｜");
    out.AppendUInt64(won + lost);
    out.Append(u"本／");
    out.AppendUInt64(won);
    out.Append(u"勝");
    out.AppendUInt64(lost);
    out.Append(u"敗／1本ごとの勝率：");
    out.AppendDouble(ReportRate(won, won + lost));
    out.Append(u"％\r\n");

    uint64_t matchesWon = r.lists[ValueMatchesWon].sum;
    uint64_t matchesLost = r.lists[ValueMatchesLost].sum;
    out.Append(u"｜");
    out.AppendUInt64(matchesWon + matchesLost);
    out.Append(u"試合／");
    out.AppendUInt64(matchesWon);
    out.Append(u"勝");
    out.AppendUInt64(matchesLost);
    out.Append(u"敗／1試合");
    // The first-to figure is left out with a handicap, where one number would not describe both
    // sides; the header has given the two.
    if (r.handicapMode != 1 && r.handicapMode != 2) {
        out.Append(u"（");
        out.AppendInt(r.firstTo);
        out.Append(u"本先取）");
    }
    out.Append(u"ごとの勝率：");
    out.AppendDouble(ReportRate(matchesWon, matchesWon + matchesLost));
    out.Append(u"％\r\n");
}

void AppendSweeps(const SetSimResults& r, CCharW& out) {
    uint64_t matches = r.MatchesMerged();
    // Without a merged match the section vanishes, lines included, instead of showing rates of 0.
    if (matches == 0) {
        return;
    }
    int h = r.handicapAmount;
    out.Append(u"｜\r\n├");
    // A sweep is named after the wins it takes: for first to 5 with 2 games received, 3 straight
    // wins are enough. The lost sweeps below shrink in the same way when games are given.
    out.AppendInt(r.handicapMode == 2 ? r.firstTo - h : r.firstTo);
    out.Append(u"タテした試合：");
    out.AppendUInt64(r.lists[ValueSweepsWon].sum);
    out.Append(u"（タテ勝ち率：");
    // The rate is taken over the merged matches, won and lost, not over the won ones: 10 sweeps in
    // 60 wins and 40 losses give 10.
    out.AppendDouble(ReportRate(r.lists[ValueSweepsWon].sum, matches));
    out.Append(u"％）\r\n├");
    out.AppendInt(r.handicapMode == 1 ? r.firstTo - h : r.firstTo);
    out.Append(u"タテされた試合：");
    out.AppendUInt64(r.lists[ValueSweepsLost].sum);
    out.Append(u"（タテ負け率：");
    out.AppendDouble(ReportRate(r.lists[ValueSweepsLost].sum, matches));
    out.Append(u"％）\r\n");
}

// The record is the best of the run, the average the mean of each set's longest streak: sets with
// 4 and 7 give a record of 7 and an average of 5.5. The caller picks the branch sign of the last
// line and adds the line break, if one is to follow.
void AppendStreakPair(const ValueStats& wins, const ValueStats& losses, const char16_t* unit,
                      const char16_t* lastBranch, CCharW& out) {
    out.Append(u"｜\r\n├");
    out.Append(unit);
    out.Append(u"の最長連勝記録：");
    AppendMaximum(out, wins.max);
    out.Append(u"／");
    out.Append(unit);
    out.Append(u"の最長連敗記録：");
    AppendMaximum(out, losses.max);
    out.Append(u"\r\n");
    out.Append(lastBranch);
    out.Append(u"各セットの最長連勝の平均：");
    out.AppendDouble(wins.Average());
    out.Append(u"／各セットの最長連敗の平均：");
    out.AppendDouble(losses.Average());
}

} // namespace

double ReportRate(uint64_t part, uint64_t whole) {
    // The conversion to double comes before the multiplication, so a large part cannot overflow 64
    // bits when multiplied by 100.
    return whole == 0 ? 0.0 : static_cast<double>(part) * 100 / static_cast<double>(whole);
}

void BuildSetReport(const SetSimResults& r, CCharW& out) {
    out.SetText(u"");
    AppendHeader(r, out);
    AppendGamesAndMatches(r, out);
    AppendSweeps(r, out);
    AppendStreakPair(r.lists[ValueLongestGameWinStreak], r.lists[ValueLongestGameLossStreak],
                     u"1本単位", u"├", out);
    out.Append(u"\r\n");
    AppendStreakPair(r.lists[ValueLongestMatchWinStreak], r.lists[ValueLongestMatchLossStreak],
                     u"試合単位", u"└", out);
}
