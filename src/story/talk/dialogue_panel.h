#pragma once

#include "story/talk/serect_manager.h"
#include "story/talk/serifu_manager.h"
#include "story/talk/tark_manager.h"

namespace story {

struct Dialogue {
    Tark_Manager& talk;
    Serifu_Manager& canvas;
    Serect_Manager& choice;
};

/// The talk window along the foot of the screen, and the choices above it.
Dialogue build_dialogue_panel(engine::Object& canvas);

}  // namespace story
