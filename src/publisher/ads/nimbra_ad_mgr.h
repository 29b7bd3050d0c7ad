#pragma once

#include <optional>

#include "publisher/ads/nimbra_ad_template.h"
#include "publisher/ads/scriptable_nb_ad_config.h"
#include "publisher/core/singleton.h"

namespace publisher {

/// Chooses the plugin for each kind of ad. The plugins live on its object, one of each class.
class NimbraAdMgr : public SingletonComponent<NimbraAdMgr> {
public:
    /// Only the first call counts.
    void Init();

    NimbraAdTemplate& GetBannerPlugin() { return plugin(&ScriptableNBADConfig::AndroidBannerPlatform); }
    NimbraAdTemplate& GetInstPlugin() { return plugin(&ScriptableNBADConfig::AndroidInstPlatform); }
    NimbraAdTemplate& GetRewardPlugin() { return plugin(&ScriptableNBADConfig::AndroidVideoPlatform); }

    /// Loaded once. While it is missing, every call tries again.
    static std::optional<ScriptableNBADConfig>& GetConfig();

private:
    NimbraAdTemplate& plugin(E_AndroidAdPlatform ScriptableNBADConfig::*kind);

    bool isInit = false;
};

}  // namespace publisher
