#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace publisher {

/// One promoted item: the address that a tap opens, and that of its picture.
struct AdItem {
    std::string Link;
    std::string Image;
};

/// The ad server's answer.
struct WebAdInfo {
    std::vector<AdItem> Items;
    std::string Layout = "layout_normal";
    std::string cfg_show_rate = "0";  ///< The interstitial count, in decimal.
    std::string inst_interval = "0";  ///< Seconds between interstitials, in decimal.
    bool fcm = true;                  ///< The server's anti-addiction switch.
};

void from_json(const nlohmann::json& json, AdItem& item);
void from_json(const nlohmann::json& json, WebAdInfo& info);

/// The client of the publisher's ad server. A request runs exactly one of its two actions, on a later frame,
/// unless its owner is gone by then. Nothing is tried twice.
class LomexAdAdc {
public:
    using Owner = engine::Ref<engine::Tracked>;
    using OnText = std::function<void(const std::string&)>;

    static std::string configuration_url(const std::string& packageName, const std::string& channelName);
    static std::string promotion_list_url(const std::string& packageName, const std::string& channelName);

    static void FetchLomexAdcInfo(Owner owner, const std::string& packageName, const std::string& channelName,
                                  std::function<void(const WebAdInfo&)> onSuccess, const OnText& onFail);

    /// Succeeds only with the text of a JSON object.
    static void HTTPReqJson(Owner owner, const std::string& url, OnText onSuccess, const OnText& onFail);

    /// Succeeds only with a PNG or JPEG that decodes within the limits, which is decoded off the frame,
    /// and resampled there too for `drawn_width` screen pixels when that is known (see
    /// `engine::decode_sprite_later`). `parent` owns the request.
    static void HTTPFetchTexture(engine::Object& parent, const std::string& url,
                                 std::function<void(engine::Object&, const engine::Sprite&)> onSuccess,
                                 const OnText& onFail, const engine::PictureLimits& limits = {},
                                 float drawn_width = 0);
};

}  // namespace publisher
