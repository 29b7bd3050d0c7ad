/*
 * Works out each figure afresh from the signed entries, so there is no running sum to keep in
 * step: 500 received and 200 paid make a balance of 300.
 */
#include "support/robot/ledger.h"

#include <numeric>

namespace support::robot {

std::vector<int> Ledger::amounts(Item item) const {
    std::vector<int> found;
    for (const Entry& entry : _entries) {
        if (entry.item == item) found.push_back(entry.amount);
    }
    return found;
}

int Ledger::total(Item item) const {
    const std::vector<int> all = amounts(item);
    return std::accumulate(all.begin(), all.end(), 0);
}

int Ledger::balance() const {
    int sum = 0;
    for (const Entry& entry : _entries) sum += entry.amount;
    return sum;
}

}  // namespace support::robot
