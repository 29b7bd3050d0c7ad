#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace stall {

class Tyumon_Manager;

/// What each coin or note of a bill carries: two to four amounts in tens, the first with the remainder.
std::vector<int> split_bill(int kingaku);

/// The coins and notes on a seat's board, which fly to the sales display when they are collected.
class Money_Pre : public engine::Component {
public:
    /// The coins and notes begin hidden.
    struct Wiring {
        engine::Ref<Tyumon_Manager> tyumon_Manager;
        engine::Ref<engine::Object> target;
        std::array<engine::Ref<engine::Object>, 2> satu_obj;   ///< Notes.
        engine::Ref<engine::Object> coin1_obj;                 ///< The large coin.
        std::array<engine::Ref<engine::Object>, 2> coin2_obj;  ///< Small coins.
    };
    explicit Money_Pre(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Money_Set(int kingaku);
    void Money_Get();

private:
    std::vector<engine::Ref<engine::Object>> objects_for(int kingaku) const;
    engine::Routine fly(engine::Ref<engine::Object> money, int amount, float delay);

    Wiring _wiring;
    int _kingaku = 0;
};

}  // namespace stall
