/*
 * Computes the text a number box shows after an arrow key. The text must begin with a number; its
 * value picks the step, and the sum is limited to the int range before it becomes text again.
 */
#include "app/widgets/NumberStep.h"

#include "simulation/InputClamp.h"

#include <climits>

namespace {

constexpr long long kLargestStep = 1000000000LL;
constexpr long long kSmallestStep = 100LL;
constexpr size_t kTextMax = 255;

bool HasLeadingDigits(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// The largest power of ten from 10^9 down to 100 that value is a multiple of and that satisfies
// the comparison; 0 when none does.
template <typename Fits> long long RoundStep(long long value, Fits fits) {
    // Trying the largest power first finds the coarsest step: 1200 is no multiple of 1000, so it
    // moves by 100.
    for (long long c = kLargestStep; c >= kSmallestStep; c /= 10) {
        if (fits(value, c) && value % c == 0)
            return c;
    }
    return 0;
}

} // namespace

std::optional<std::u16string> StepNumberText(std::u16string_view text, bool up) {
    std::u16string_view head = text.substr(0, kTextMax);
    if (!HasLeadingDigits(head))
        return std::nullopt;
    long long value = ReadLeadingInt(head);
    long long next;
    if (up) {
        // The whole text counts here, including characters after the number.
        if (text.size() >= 10)
            return std::nullopt;
        long long c = RoundStep(value, [](long long v, long long s) { return v >= s; });
        next = value + (c ? c : 1);
    } else {
        // Down needs a value above the step, so 1000 goes to 900 and not to 0, while Up takes 1000
        // to 2000. Negative values fit no step and move by 1.
        long long c = RoundStep(value, [](long long v, long long s) { return v > s; });
        next = value - (c ? c : 1);
    }
    if (next < INT_MIN)
        next = INT_MIN;
    if (next > INT_MAX)
        next = INT_MAX;
    return IntFieldText(static_cast<int>(next));
}
