/*
 * Picks the ad plugin for a kind of ad from the loaded configuration, and creates it on this
 * manager's object when first needed. Kinds set to the same platform share one plugin, and with it
 * that plugin's state.
 */
#include "publisher/ads/nimbra_ad_mgr.h"

#include "engine/services/device.h"
#include "publisher/ads/ad_plugins.h"

namespace publisher {
namespace {

template <class Plugin>
NimbraAdTemplate& get_or_add(engine::Object& object) {
    const auto present = object.get<Plugin>();
    return present ? *present : object.add<Plugin>();
}

}  // namespace

void NimbraAdMgr::Init() {
    // The flag goes up before the plugins are started, so a repeated call does nothing.
    if (std::exchange(isInit, true)) return;
    object().name = "NimbraAdMgr";  // The ad SDK sends its pause and resume requests to this name.
    GetBannerPlugin().Init();
    GetInstPlugin().Init();
    GetRewardPlugin().Init();
    engine::log::info("[NimbraAdMgr]the ad test switch is off");
    engine::log::info("[NimbraAdMgr]the ad log switch is off");
}

std::optional<ScriptableNBADConfig>& NimbraAdMgr::GetConfig() {
    auto& config = engine::per_run<std::optional<ScriptableNBADConfig>>();
    if (!config) config = ScriptableNBADConfig::load();
    return config;
}

// `kind` names the configuration field to consult. The editor does not read the configuration at
// all. A missing configuration, or a platform other than NBADSDK, ends at the stub.
NimbraAdTemplate& NimbraAdMgr::plugin(E_AndroidAdPlatform ScriptableNBADConfig::*kind) {
    if (!engine::is_editor()) {
        const auto& config = GetConfig();
        if (!config) {
            engine::log::warning("Ad config ScriptableNBADConfig not found");
        } else if ((*config).*kind == E_AndroidAdPlatform::NBADSDK) {
            return get_or_add<NimbraNBADSDKAndroid>(object());
        }
    }
    return get_or_add<NimbraAdPCStub>(object());
}

}  // namespace publisher
