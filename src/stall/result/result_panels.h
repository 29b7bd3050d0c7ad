#pragma once

#include "stall/result/result.h"
#include "stall/result/zangyou.h"

namespace stall {

// Each begins hidden. The result brings its bonus panel with it.
Result& build_result_panel(engine::Object& canvas, Tyudan_Manager& interruption);
Zangyou& build_overtime_panel(engine::Object& canvas, engine::Ref<Sushi_Manager> day);

}  // namespace stall
