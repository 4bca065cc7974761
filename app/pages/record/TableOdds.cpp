/*
 * Computes the odds of each opponent line in table order, then the total's, asking stale() before
 * each opponent line but not before the total.
 */
#include "app/pages/record/TableOdds.h"

#include "record/RecordTable.h"

bool ComputeTableOdds(const RecordTable& table, int firstTo, const std::function<bool()>& stale,
                      std::vector<OpponentOdds>& odds) {
    odds.clear();
    odds.reserve(table.opponents.size() + 1);
    for (const OpponentLine& line : table.opponents) {
        if (stale())
            return false;
        odds.push_back(ComputeOpponentOdds(line, firstTo));
    }
    odds.push_back(ComputeOpponentOdds(table.total, firstTo));
    return true;
}
