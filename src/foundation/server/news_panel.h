#pragma once

#include "engine/core/object.h"

namespace foundation {

/// The news panel, and at `button_place` the button that opens it.
void build_news_panel(engine::Object& canvas, engine::Vec2 button_place);

}  // namespace foundation
