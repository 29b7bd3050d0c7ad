#pragma once

#include <functional>

#include "engine/core/object.h"

/// Where the home screen's smaller tenants stand, in canvas units, and what lies over what.
namespace home::layout {

inline constexpr engine::Vec2 corner_button_size{30, 30};
inline constexpr engine::Vec2 title_button{-125, 237};
inline constexpr engine::Vec2 settings_button{-125, 203};
inline constexpr engine::Vec2 share_button{-125, 169};

inline constexpr engine::Vec2 target_fish_button{104.5F, -118};
inline constexpr engine::Vec2 target_fish_button_size{70, 56};
inline constexpr engine::Vec2 ad_business_offer{-104, -108};

/// Panels keep the canvas's order, and lie over the buttons by coming later.
inline constexpr int money_order = 90;
inline constexpr int leaving_order = 99;

}  // namespace home::layout

namespace home {

/// A small square button with one of the kit's icons, for the top left corner.
engine::Object& add_corner_button(engine::Object& canvas, std::string name, std::string_view icon,
                                  engine::Vec2 place, std::function<void()> action);

}  // namespace home
