#pragma once

#include "home/stories/story_manager.h"

namespace home {

/// `btn_menu` is the button that opens the panel, and `open_menu` opens today's menu.
Story_Manager& build_story_panel(engine::Object& canvas, Btn_Menu& btn_menu, std::function<void()> open_menu);

}  // namespace home
