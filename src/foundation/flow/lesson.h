#pragma once

#include "engine/core/scene.h"

/// What the screens know of the tutorial, which lies above them in the includes.
namespace foundation::lesson {

/// The values of `SaveData::Tutorial_Nam`: the chapters, and from 100 on the notices that are told once.
enum Number : int {
    none = -1,
    first_day,
    try_again,
    to_the_sea,
    first_trip,
    fish_book,
    stall_upgrade,
    sushi_book,
    wasabi,
    patience,
    boat_upgrade,
    special_guests,
    too_few_sushi = 100,
    all_fish_at_top,
    all_sushi_at_top,
    guest_at_top,
};

inline constexpr const char* tag = "Tutorial_Manager";

/// What the screens tell the tutorial, which declares a handler for each.
inline constexpr engine::Message next_step{"Call_Tutorial_set"};
inline constexpr engine::Message first_day_met{"Call_Tutorial_set_0_Clear"};
inline constexpr engine::Message first_day_missed{"Call_Tutorial_set_0_Ng"};
inline constexpr engine::Message first_trip_over{"Call_Tutorial_set_3_0_Clear"};
inline constexpr engine::Message first_trip_left{"Call_Tutorial_set_3_1_Clear"};
/// A sushi or a cup reached a customer's board. The tutorial goes on if it was waiting for that.
inline constexpr engine::Message served{"Call_Tutorial_set_Served"};

/// Has the tutorial take its next step, or tells it what the message stands for.
inline void call(engine::Message message = next_step) {
    engine::send_to_tag(tag, message);
}

}  // namespace foundation::lesson
