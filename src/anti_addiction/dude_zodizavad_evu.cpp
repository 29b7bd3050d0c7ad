/*
 * Gives the host static entry points that pass each call on to the core, the count-down or the
 * store. The first init also adds a kept object that watches the application's pause and focus
 * events and turns them into onPause and onResume for the count-down. Both of these do nothing
 * until init has finished.
 */
#include "anti_addiction/dude_zodizavad_evu.h"

#include <fmt/format.h>

#include "anti_addiction/anti_addiction_core.h"
#include "anti_addiction/services/count_time_service.h"
#include "anti_addiction/utils/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scene.h"

namespace com::tarvok::nbaddiction {
namespace {

// Keeps a second init from adding another lifecycle object or replacing the callback.
struct Kit {
    bool isinitialized = false;
};

/// Tells the kit when the application goes to the background and comes back. Focus alone, as when another
/// window comes to the front, is neither.
class AAKLifecycle : public engine::Component {
    void on_pause(bool paused) override {
        isPause = paused;
        logFlags();
    }

    void on_focus(bool focused) override {
        isFocus = focused;
        logFlags();
        // Acts only on focus events that arrive while the application is paused. on_pause(true)
        // followed by on_focus(false) pauses the count-down; a later on_focus(true) resumes it if
        // isPause is still set at that moment.
        if (isPause && isFocus) DudeZodizavadEvu::onResume();
        if (isPause && !isFocus) DudeZodizavadEvu::onPause();
    }

    void logFlags() const {
        engine::log::info(fmt::format("[DudeZodizavadEvu]isPause = {}, isFocus = {}", isPause, isFocus));
    }

    bool isPause = false;
    bool isFocus = false;
};

}  // namespace

void DudeZodizavadEvu::init(const std::string& bundleId, IAntiAddictionCallback* callback) {
    // Stands before the guard so that a repeated init can still change it.
    CommonConfig::getInstance().bundleId = bundleId;
    // Only a warning: the kit is set up all the same, but cannot make the host quit.
    if (callback == nullptr)
        engine::log::warning("[DudeZodizavadEvu]DudeZodizavadEvu init fail, protectCallBack null");
    auto& kit = engine::per_run<Kit>();
    if (kit.isinitialized) return;
    engine::add_kept_object("AAKLifecycle").add<AAKLifecycle>();
    AntiAddictionCore::getInstance().init(callback);
    kit.isinitialized = true;
}

void DudeZodizavadEvu::login(const services::SrvLoginListener& listener) {
    AntiAddictionCore::getInstance().login(listener);
}

void DudeZodizavadEvu::checkPayLimit(int amount, const services::SrvCheckPayListener& listener) {
    AntiAddictionCore::getInstance().checkPayLimit(amount, listener);
}

void DudeZodizavadEvu::setForeign(bool foreign) {
    AntiAddictionCore::getInstance().setForeign(foreign);
}

std::optional<entity::UserData> DudeZodizavadEvu::getCurrentUser() {
    // Returns a copy, so the host cannot alter the kit's user through it.
    return AntiAddictionCore::getInstance().getCurrentUser();
}

void DudeZodizavadEvu::onPause() {
    if (engine::per_run<Kit>().isinitialized) services::CountTimeService::onPause();
}

void DudeZodizavadEvu::onResume() {
    if (engine::per_run<Kit>().isinitialized) services::CountTimeService::onResume();
}

void DudeZodizavadEvu::DeleteData() {
    // Acts on the store alone; the current user in memory and a running count-down go on.
    utils::SharedPreferences::DeleteAll();
}

}  // namespace com::tarvok::nbaddiction
