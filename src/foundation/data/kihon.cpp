/*
 * Puts together the game's web and store addresses from engine settings, read anew at each call,
 * and sets the edition flag from a build-time macro.
 */
#include "foundation/data/kihon.h"

#include "engine/services/device.h"

namespace foundation {
namespace {

std::string page(const char* path) {
    // Nothing is put between the setting and App_Nam, so any separator must come from them; path
    // brings its own leading slash.
    return engine::setting("developer_site") + Kihon::App_Nam + path;
}

}  // namespace

Kihon::State::State() : Lomex8(TIDESIDE_EDITION != 0) {}

std::string Kihon::TweetURL() {
    return "\n " + engine::setting("release_page") + App_Nam + "/";
}

std::string Kihon::Package_Android() {
    return engine::setting("package_id");
}

std::string Kihon::Market() {
    return "market://details?id=" + Package_Android();
}

std::string Kihon::ReviewAndroid() {
    return engine::setting("store_page") + Package_Android();
}

std::string Kihon::MyGames() {
    return engine::setting("games_page");
}

std::string Kihon::MyPrivacy() {
    return page("/privacy.html");
}

std::string Kihon::MyTerms() {
    return page("/terms.html");
}

std::string Kihon::Q_A() {
    return page("/qa/index.html");
}

std::string Kihon::Support() {
    return page("/support.html");
}

}  // namespace foundation
