/*
 * Logs rating requests and the app's pause and focus changes. ShowRateApp goes by a flag that Init
 * sets, so before Init it takes the branch for a device. Each handler stores its flag before
 * log_flags prints both.
 */
#include "publisher/share/nimbra_app_rate.h"

#include <fmt/format.h>

#include "engine/services/device.h"

namespace publisher {

void NimbraAppRate::Init() {
    isPCEditor = engine::is_editor();
}

void NimbraAppRate::ShowRateApp() const {
    if (isPCEditor) return engine::log::info("AppGoesToBackground");
    engine::log::warning("Show RateApp");
}

void NimbraAppRate::on_pause(bool paused) {
    isPause = paused;
    log_flags("pause");
}

void NimbraAppRate::on_focus(bool focused) {
    isFocus = focused;
    log_flags("focus");
}

void NimbraAppRate::log_flags(const char* notice) const {
    engine::log::info(fmt::format("[NimbraAppRate]{}: isPause {}, isFocus {}", notice, isPause, isFocus));
}

}  // namespace publisher
