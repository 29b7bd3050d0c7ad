#pragma once

#include <vector>

namespace support::robot {

/// Every sum of money that the screen has shown coming in or going out.
class Ledger {
public:
    enum class Item { takings, bonus, gift, odd_job, trip, stall_level, boat_level, sushi_level };

    void receive(Item item, int amount) { _entries.push_back({item, amount}); }
    void pay(Item item, int price) { _entries.push_back({item, -price}); }

    /// In order; what was paid is negative.
    std::vector<int> amounts(Item item) const;
    int count(Item item) const { return static_cast<int>(amounts(item).size()); }
    int total(Item item) const;
    int balance() const;

private:
    struct Entry {
        Item item;
        int amount;
    };
    std::vector<Entry> _entries;
};

}  // namespace support::robot
