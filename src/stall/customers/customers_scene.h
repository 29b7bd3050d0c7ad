#pragma once

#include "stall/bills/tally.h"
#include "stall/sky/sora_gradation.h"

namespace stall {

/// What shows how the customers are getting on.
struct DayDisplays {
    Sora_Gradation& sky;
    Money& sales;
    Kyaku_Cnt& queue;
};

/// The far side of the counter: customers, their bubbles, the guests' banner and the cat. Their managers go
/// on `controller`.
void build_customers(engine::Object& root, engine::Object& canvas, engine::Object& controller,
                     const DayDisplays& displays);

}  // namespace stall
