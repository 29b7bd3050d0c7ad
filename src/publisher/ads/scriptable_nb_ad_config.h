#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace publisher {

enum class E_AndroidAdPlatform { NONE, NBADSDK };

/// Which plugin serves each kind of ad on a device, and the ad ids: build data, from the resources.
struct ScriptableNBADConfig {
    E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::NBADSDK;
    E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::NBADSDK;
    E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::NBADSDK;
    std::map<std::string, std::string> AdConfigureIDs;

    /// Nothing when the resource is missing or broken.
    static std::optional<ScriptableNBADConfig> load();

    /// Reads the ad ids. They stay as they are when that fails.
    void LoadConfigureJson();
    /// The key's case does not matter.
    std::optional<std::string> GetAdConfigureID(std::string_view key) const;
};

}  // namespace publisher
