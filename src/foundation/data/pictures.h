#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "foundation/data/game_data.h"

/// The pictures of the things in the catalogue.
namespace foundation {

inline engine::Sprite sushi_picture(int sushi) {
    return engine::sprite("Sprite/Sushi", "Sushi_" + std::to_string(sushi));
}

inline engine::Sprite slice_picture(int sushi) {
    return engine::sprite("Sprite/Kirimi_One", std::to_string(sushi));
}

/// In place of a fish's id, for one that was never caught. Its picture is a silhouette.
inline constexpr int uncaught = -1;

inline engine::Sprite fish_picture(int fish_id) {
    return engine::sprite("Sprite/Sakana",
                          "Sakana_" + (fish_id == uncaught ? "null" : std::to_string(fish_id) + "_0"));
}

inline engine::Sprite sinker_picture(int sinker) {
    return engine::sprite("Sprite/Sakana", "Omori_" + std::to_string(sinker));
}

/// By the guest's number; a guest not yet met is a blank.
inline engine::Sprite guest_portrait(int guest, bool met = true) {
    return engine::sprite("Sprite/Kyaku_Note",
                          "Kyaku_" + (met ? std::to_string(Game_Data::Gest_List.at(guest)) : "null"));
}

}  // namespace foundation
