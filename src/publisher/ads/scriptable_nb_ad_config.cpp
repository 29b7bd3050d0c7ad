/*
 * Loads the choice of ad platforms and the table of ad IDs from two JSON resources. The first
 * decides whether there is a configuration at all; the second only adds to it.
 */
#include "publisher/ads/scriptable_nb_ad_config.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "publisher/core/framework_utils.h"

namespace publisher {
namespace {

template <class T>
std::optional<T> read_json_resource(std::string_view path) {
    try {
        // Any standard exception from reading or parsing is logged and becomes an empty result, so
        // callers have no exception to handle.
        return FrameworkUtils::JsonDeserialize<T>(engine::read_resource(path).value_or(""));
    } catch (const std::exception& error) {
        engine::log::error(error.what());
        return std::nullopt;
    }
}

}  // namespace

static void from_json(const nlohmann::json& json, ScriptableNBADConfig& config) {
    read_member(json, "AndroidBannerPlatform", config.AndroidBannerPlatform);
    read_member(json, "AndroidInstPlatform", config.AndroidInstPlatform);
    read_member(json, "AndroidVideoPlatform", config.AndroidVideoPlatform);
}

std::optional<ScriptableNBADConfig> ScriptableNBADConfig::load() {
    auto config = read_json_resource<ScriptableNBADConfig>("NBAdConfigData.json");
    if (config) config->LoadConfigureJson();
    return config;
}

void ScriptableNBADConfig::LoadConfigureJson() {
    auto ids = read_json_resource<decltype(AdConfigureIDs)>("AndroidConfig/NBADLocalData.json");
    // When the IDs cannot be read, the table stays as it was and the configuration still counts as
    // loaded.
    if (ids) AdConfigureIDs = std::move(*ids);
}

std::optional<std::string> ScriptableNBADConfig::GetAdConfigureID(std::string_view key) const {
    // Taking an unsigned char matters: `tolower` is undefined for the negative values that a plain
    // char may hold.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [name, id] : AdConfigureIDs) {
        // Case is ignored but the lengths must agree: "BANNER" finds "banner", while "banner1"
        // does not. The first match wins.
        if (std::ranges::equal(name, key, {}, lower, lower)) return id;
    }
    return std::nullopt;
}

}  // namespace publisher
