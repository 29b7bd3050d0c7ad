#pragma once

#include <string_view>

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

/// Has the tutorial take its next step, or with another message the step that the message stands for.
inline void call(std::string_view message = "Call_Tutorial_set") {
    engine::send_to_tag(tag, message);
}

}  // namespace foundation::lesson
