#pragma once

#include "fishing/departure/turi_start_manager.h"

/// The home screen's two ways to the sea. `lock_home` is called just before the scene changes.
namespace fishing {

TuriStart_Manager& build_departure_panel(engine::Object& canvas, std::function<void()> lock_home);

/// Its button goes into `buttons`, within the box, and its panels onto the canvas.
void build_target_fish_service(engine::Object& canvas, engine::Object& buttons, engine::Rect box,
                               std::function<void()> lock_home);

}  // namespace fishing
