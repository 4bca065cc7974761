/*
 * Searches upwards from state 0 for the first state whose draws match the pattern; "o" gives 0,
 * since 2531011 >> 16 is 38, below 16384.
 */
#include "support/GameOutcomes.h"

namespace {

bool Produces(uint32_t state, const std::string& pattern) {
    for (char game : pattern) {
        state = state * 214013u + 2531011u;
        bool won = ((state >> 16) & 0x7FFF) < 16384;
        if (won != (game == 'o')) {
            return false;
        }
    }
    return true;
}

} // namespace

uint32_t StateForOutcomes(const std::string& pattern) {
    uint32_t state = 0;
    while (!Produces(state, pattern)) {
        ++state;
    }
    return state;
}
