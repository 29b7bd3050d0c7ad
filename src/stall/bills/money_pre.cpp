/*
 * Shows a bill as coins and notes and, when it is collected, flies them one after another to the
 * sales display. Money_Set keeps the amount that Money_Get later splits. The bill's size decides
 * both the objects and the number of shares, so objects_for and split_bill must agree on 2, 3, 3
 * and 4 pieces.
 */
#include "stall/bills/money_pre.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/data/game_data.h"
#include "stall/customers/tyumon_manager.h"

namespace stall {
namespace {

using engine::Object;
using engine::Ref;
using foundation::Game_Data;

constexpr float seconds_apart = 0.2F;
constexpr float seconds_per_world_unit = 0.001F * engine::canvas_units_per_world_unit;

/// 0 for the smallest bills, up to 3 for the largest.
int size_of(int kingaku) {
    // The steps must ascend. A bill equal to a step already counts as the larger size.
    return static_cast<int>(std::ranges::upper_bound(Game_Data::kingaku_steps, kingaku) -
                            Game_Data::kingaku_steps.begin());
}

}  // namespace

std::vector<int> split_bill(int kingaku) {
    // The two middle sizes are laid out in three pieces alike.
    const int count = std::array{2, 3, 3, 4}.at(size_of(kingaku));
    const int tens = kingaku / 10;
    // Split three ways, 100 is ten tens: 30 for each piece, and the ten left over makes the first
    // 40. The shares add up to the bill when it is a multiple of ten.
    std::vector<int> amounts(count, tens / count * 10);
    amounts.front() += tens % count * 10;
    return amounts;
}

std::vector<Ref<Object>> Money_Pre::objects_for(int kingaku) const {
    const auto& notes = _wiring.satu_obj;
    const auto& small = _wiring.coin2_obj;
    switch (size_of(kingaku)) {
        case 0: return {small[0], small[1]};
        case 1: return {small[0], small[1], _wiring.coin1_obj};
        case 2: return {small[0], _wiring.coin1_obj, notes[0]};
        default: return {small[0], _wiring.coin1_obj, notes[0], notes[1]};
    }
}

void Money_Pre::Money_Set(int kingaku) {
    engine::log::info(fmt::format("支払われる金額：{}", kingaku));
    _kingaku = kingaku;
    for (const auto& money : objects_for(kingaku)) money->show();
}

void Money_Pre::Money_Get() {
    const auto objects = objects_for(_kingaku);
    const auto amounts = split_bill(_kingaku);
    // The pieces leave at 0, 0.2, 0.4 and 0.6 seconds.
    for (size_t i = 0; i < objects.size(); ++i)
        start_routine(fly(objects[i], amounts.at(i), static_cast<float>(i) * seconds_apart));
}

engine::Routine Money_Pre::fly(Ref<Object> money, int amount, float delay) {
    const engine::Vec2 home = money->position;
    const engine::Vec2 target = _wiring.target->world_position();
    // Measured from the board rather than from the piece, so that all pieces of a bill fly equally
    // long and land in the order they left.
    const float seconds = distance(object().world_position(), target) * seconds_per_world_unit;
    co_await engine::seconds(delay);
    co_await engine::tween::move_world(*money, target, seconds);
    // The sales rise by each share as it lands.
    _wiring.tyumon_Manager->Total_Money_UI(amount);
    money->hide();
    // Put back once hidden, because the same object serves the seat's next bill.
    money->position = home;
}

}  // namespace stall
