#pragma once

#include <vector>

#include "stall/wanted/btn_sushi.h"
#include "stall/wanted/sushi_hinto.h"

namespace stall {

/// "Btn_Sushi_0" and on, enough for the guest who wants most, in a box of 172 x 94 named "Sushi_Gloop".
std::vector<engine::Ref<Btn_Sushi>> build_wanted_sushi(engine::Object& parent, engine::Vec2 place,
                                                       engine::Ref<Sushi_Hinto> hint);

/// Hidden until a silhouette is tapped.
Sushi_Hinto& build_hint_panel(engine::Object& parent);

}  // namespace stall
