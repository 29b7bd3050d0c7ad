#pragma once

#include "engine/core/object.h"

namespace stall {

/// The stall in today's look, with its tools, plates and boards. The counter's manager goes on `controller`,
/// which already holds the customers' managers. Collected coins fly to `sales_display`.
void build_counter(engine::Object& root, engine::Object& canvas, engine::Object& controller,
                   engine::Object& sales_display);

}  // namespace stall
