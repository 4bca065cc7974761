#pragma once
// What a win-rate sweep runs: the first-to values of its list and the set count
// of a point when the set count follows the fixed total.
#include <cstdint>
#include <vector>

// The usable first-to values of a list such as "5,10,15", in list order. Items
// that are not a non-negative decimal number are skipped; 0 becomes 1, as the
// page's first-to field does.
std::vector<int32_t> ReadSweepFirstTos(const char16_t* listText);

// Sets of one point: total millions x 1,000,000 / first-to / matches per set,
// both divisions truncating, in 64 bits and at most 999,999,999. May be 0.
int32_t SweepPointSetCount(int32_t totalMillions, int32_t firstTo, int32_t matchesPerSet);
