/*
 * Picks axis steps by trying round candidates in rising order and taking the first that fits, so
 * the result is the smallest of them. MonthAxisMarks checks its arguments, gets a step from
 * StepFor and lays marks on its multiples.
 */
#include "record/ChartScale.h"

#include <cstdio>

namespace {

constexpr int kMonthSteps[] = {1, 2, 3, 6};
constexpr int kYear = 12;

int StepFor(MonthNumber from, MonthNumber to, int most) {
    auto fits = [&](long long step) {
        // Rounds from up to a multiple of step. For 5..30 with most 4, step 6 has five marks (6 to
        // 30) and fails; step 12 has two (12 and 24) and fits.
        const long long firstMark = (from + step - 1) / step * step;
        return firstMark > to || (to - firstMark) / step + 1 <= most;
    };
    for (int step : kMonthSteps) {
        if (fits(step))
            return step;
    }
    for (long long years = 1;; years *= 10) {
        for (long long factor : {1, 2, 3, 5}) {
            if (fits(years * factor * kYear))
                return static_cast<int>(years * factor * kYear);
        }
    }
}

std::string Label(MonthNumber month, bool yearsOnly) {
    char text[16];
    if (yearsOnly)
        std::snprintf(text, sizeof text, "%04d", month / kYear);
    else
        std::snprintf(text, sizeof text, "%04d-%02d", month / kYear, month % kYear + 1);
    return text;
}

} // namespace

std::vector<AxisMark> MonthAxisMarks(MonthNumber from, MonthNumber to, int most) {
    std::vector<AxisMark> marks;
    // StepFor relies on most being at least 1: month 0 is a multiple of every step, so a range
    // starting there always has a mark.
    if (from < 0 || to < from || most < 1)
        return marks;
    const int step = StepFor(from, to, most);
    for (MonthNumber at = (from + step - 1) / step * step; at <= to; at += step)
        marks.push_back({at, Label(at, step >= kYear)});
    return marks;
}

long long CountStep(long long highest, int intervals) {
    for (long long power = 1;; power *= 10) {
        for (long long factor : {1, 2, 5}) {
            const long long step = power * factor;
            // For highest 37 in 4 intervals, 5 reaches only 20 and 10 reaches 40, so the step is
            // 10.
            if (step * intervals >= highest)
                return step;
        }
    }
}
