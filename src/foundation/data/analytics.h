#pragma once

#include "engine/services/device.h"
#include "foundation/data/kihon.h"

namespace foundation {

/// Sends a custom analytics event, unless this is a debugging build.
inline void report(const engine::AnalyticsEvent& event) {
    if (!Kihon::state().Debug_Log_Engine) engine::send_analytics(event);
}

}  // namespace foundation
