/*
 * Declares the builder of the level-up panel, which returns its manager.
 */
#pragma once

#include "home/level_up/lv_up_manager.h"

namespace home {

Lv_Up_Manager& build_level_up_panel(engine::Object& canvas, const engine::Ref<Main_Manager>& main,
                                    Hune_Yure& home_boat);

}  // namespace home
