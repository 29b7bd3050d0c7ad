#pragma once

#include <functional>
#include <string>

#include "engine/draw/text.h"

namespace stall {

/// The card that tells a day's sales target, customers and reward: before the day, and on the stamp card.
struct TargetCard {
    engine::Ref<engine::Object> root;  ///< Hide this to close the card.
    engine::Ref<engine::Object> body;
    engine::Ref<engine::Text> text_day;
    engine::Ref<engine::Text> text_mokuhyou;
    engine::Ref<engine::Text> text_kyaku;
    engine::Ref<engine::Object> bonus_money_obj;
    engine::Ref<engine::Text> text_bonus;
    engine::Ref<engine::Object> bonus_story_obj;
    engine::Ref<engine::Text> text_bonus_story;
    float height = 0;  ///< Of the paper with a reward row.

    /// Pops up the card of the day that earns `stamp`, within the tables or past them. A day without a
    /// reward has no reward row, and the card is one row shorter.
    void show(int stamp, std::string customers) const;
};

struct TargetCardStyle {
    std::function<void()> on_close;  ///< With one, the card has a close button "Btn_Exit".
    float footer = 0;                ///< Free height at the foot of the paper, for a button.
};

/// The card begins hidden.
TargetCard build_target_card(engine::Object& parent, std::string name, TargetCardStyle style = {});

/// What the day that earns `stamp` is called; stamp 0 is the beginning.
std::string day_name(int stamp);

}  // namespace stall
