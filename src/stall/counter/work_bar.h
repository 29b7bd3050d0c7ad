#pragma once

#include "foundation/ui/slider_bar.h"

namespace stall {

/// Shows a tool's bar and fills it over the second that grating or brewing takes.
inline engine::Tween run_work_bar(foundation::Slider_Bar& bar) {
    bar.object().show();
    bar.Syoki_Set(1);
    bar.Set_Cnt(0);
    return engine::tween::progress(bar, 1, [&bar](float done) { bar.Set_Cnt(done); });
}

}  // namespace stall
