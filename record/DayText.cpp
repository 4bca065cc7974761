/*
 * Checks the shape only, so "2024-99-99" passes; the length test comes first to keep the indexes
 * in range.
 */
#include "record/DayText.h"

bool IsDayText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}
