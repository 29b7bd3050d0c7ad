#pragma once

#include "engine/core/scene.h"

/// What the screens know of the home screen's money counter, which lies above them in the includes.
namespace foundation::money_counter {

inline constexpr const char* tag = "My_Money_Manager";
/// Counts the shown amount up or down by the argument.
inline constexpr engine::Message Money_Set{"Money_Set"};

}  // namespace foundation::money_counter
