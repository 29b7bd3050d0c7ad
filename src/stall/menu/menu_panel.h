#pragma once

#include <functional>

#include "stall/menu/menu_manager.h"

namespace stall {

/// Today's menu with its guest panel. `screen_change_open` is called once the day is committed.
MiseOpen_Manager& build_menu_panel(engine::Object& canvas, std::function<void()> screen_change_open);

}  // namespace stall
