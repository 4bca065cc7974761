#include "record/RecordDays.h"

#include "record/RecordFilter.h"

namespace {

constexpr size_t kDayLength = 10;

} // namespace

bool IsDayText(std::string_view text) {
    if (text.size() != kDayLength || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

bool PlayedWithin(std::string_view played, const RecordFilter& filter) {
    const std::string_view day = played.substr(0, kDayLength);
    return (filter.from.empty() || day >= filter.from) && (filter.to.empty() || day <= filter.to);
}
