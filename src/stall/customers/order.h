#pragma once

#include <optional>
#include <vector>

#include "foundation/save/save_data.h"

namespace stall {

/// Tea's number in an order; every other item is a sushi id.
inline constexpr int otya_nam = 1000;
/// How many items a bubble shows at once.
inline constexpr int tyumon_max = 3;

/// One customer's order, which is shown in batches. No item stands in it twice.
class Order {
public:
    Order() = default;
    Order(std::vector<int> items, bool with_wasabi) : _tyumon_all(std::move(items)), _wasabi(with_wasabi) {}

    bool wasabi() const { return _wasabi; }
    const std::vector<int>& shown() const { return _tyumon_now; }
    bool batch_done() const;
    bool more_to_show() const { return !_tyumon_all.empty(); }

    void show_next_batch();
    /// Marks a shown item as done and answers with its place, unless it is not shown or is done already.
    std::optional<int> tick_off(int item);
    /// Takes an item out of the batches to come, and answers whether it was among them.
    bool withdraw(int item) { return std::erase(_tyumon_all, item) > 0; }

private:
    std::vector<int> _tyumon_all;
    std::vector<int> _tyumon_now;
    std::vector<bool> _tyumon_get;
    bool _wasabi = false;
};

/// A random order of the sushi on offer and tea, for a special guest or, with -1, an ordinary customer.
Order draw_order(std::vector<int> on_offer, int kya, const foundation::SaveData& record);

int price_of(int item, const foundation::SaveData& record);

}  // namespace stall
