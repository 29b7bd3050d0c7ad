/*
 * Asks the ad server for its configuration and for pictures, and hands on only answers that pass a
 * check. Each request goes through `get`, which sorts failed responses from bodies. The JSON path
 * then trims and validates the text before it is converted to WebAdInfo, while the picture path
 * passes the body to the decoder. Every failure ends in `fail`, so it is logged even when the
 * caller gave no action for it.
 */
#include "publisher/ads/lomex_ad_adc.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/services/decoder.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "publisher/core/framework_utils.h"

namespace publisher {
namespace {

using OnText = LomexAdAdc::OnText;

constexpr const char* not_json = "not a valid json";

// For a text made up of these characters alone, `find_last_not_of` gives npos, and npos + 1 wraps
// to 0, so the whole text is erased. Otherwise only the tail goes: "{};" becomes "{}".
std::string without_trailing(std::string text, std::string_view characters) {
    return text.erase(text.find_last_not_of(characters) + 1);
}

std::string ads_url(const std::string& package, std::string_view version, const std::string& channel) {
    // The package and the channel are escaped, so a character such as & in them cannot start a new
    // parameter. `version` goes in as it is, since it is either empty or a whole parameter such as
    // "&v=2".
    return fmt::format("{}ads/?p=android&b={}&f=json{}&c={}", engine::setting("ad_server"),
                       engine::url_escape(package), version, engine::url_escape(channel));
}

std::string failure_text(const engine::HttpResponse& response) {
    using enum engine::HttpResponse::Outcome;
    if (response.outcome == connect_timed_out) return "Connection Timed Out!";
    if (response.outcome == timed_out) return "Processing the request Timed Out!";
    // An answer that did arrive is described by its status, as in "Request Finished with Error!
    // Status 404". Any other outcome gives the request's own error text, or "No Exception" when
    // that is empty.
    const std::string why =
        response.outcome == answered ? fmt::format("Status {}", response.status) : response.error;
    return "Request Finished with Error! " + (why.empty() ? "No Exception" : why);
}

void fail(const OnText& onFail, const std::string& text) {
    engine::log::error(text);
    if (onFail) onFail(text);
}

void get(LomexAdAdc::Owner owner, const engine::HttpRequest& request, OnText onBody, const OnText& onFail) {
    // Both actions are held by the lambda itself, because the response arrives after this function
    // has returned and its reference to `onFail` may no longer be good.
    engine::fetch(std::move(owner), request, [onBody = std::move(onBody), onFail](const auto& response) {
        if (!response.ok()) return fail(onFail, failure_text(response));
        onBody(response.body);
    });
}

}  // namespace

void from_json(const nlohmann::json& json, AdItem& item) {
    read_member(json, "Link", item.Link);
    read_member(json, "Image", item.Image);
}

void from_json(const nlohmann::json& json, WebAdInfo& info) {
    read_member(json, "Items", info.Items);
    read_member(json, "Layout", info.Layout);
    read_member(json, "cfg_show_rate", info.cfg_show_rate);
    read_member(json, "inst_interval", info.inst_interval);
    read_member(json, "fcm", info.fcm);
}

std::string LomexAdAdc::configuration_url(const std::string& packageName, const std::string& channelName) {
    return ads_url(packageName, "", channelName);
}

std::string LomexAdAdc::promotion_list_url(const std::string& packageName, const std::string& channelName) {
    return ads_url(packageName, "&v=2", channelName);
}

void LomexAdAdc::FetchLomexAdcInfo(Owner owner, const std::string& packageName,
                                   const std::string& channelName,
                                   std::function<void(const WebAdInfo&)> onSuccess, const OnText& onFail) {
    const auto read = [onSuccess = std::move(onSuccess), onFail](const std::string& json) {
        WebAdInfo info;
        try {
            // Text that is valid JSON can still fail to convert to WebAdInfo. A JSON exception
            // raised here is reported like malformed text.
            info = FrameworkUtils::JsonDeserialize<WebAdInfo>(json).value();
        } catch (const nlohmann::json::exception&) {
            return fail(onFail, not_json);
        }
        // Called outside the try block, so an exception thrown by the caller's action is not taken
        // for a bad answer.
        onSuccess(info);
    };
    HTTPReqJson(std::move(owner), configuration_url(packageName, channelName), read, onFail);
}

void LomexAdAdc::HTTPReqJson(Owner owner, const std::string& url, OnText onSuccess, const OnText& onFail) {
    const auto check = [onSuccess = std::move(onSuccess), onFail](const std::string& body) {
        // The tail is cut off first, so an object followed by a semicolon and a line break still
        // passes the check below.
        const std::string json = without_trailing(body, "\r\n ;,");
        // The brace tests come before the full parse and are stricter than it: an array or a bare
        // number is valid JSON but is refused, and so is an object with a space before it.
        const bool valid = json.starts_with('{') && json.ends_with('}') && nlohmann::json::accept(json);
        if (!valid) return fail(onFail, not_json);
        onSuccess(json);
    };
    // The answer is parsed within a frame, so it is held to far less than a picture.
    get(std::move(owner), {.url = url, .connect_timeout = 2, .timeout = 2, .most_bytes = 256U << 10}, check,
        onFail);
}

void LomexAdAdc::HTTPFetchTexture(engine::Object& parent, const std::string& url,
                                  std::function<void(engine::Object&, const engine::Sprite&)> onSuccess,
                                  const OnText& onFail, const engine::PictureLimits& limits,
                                  float drawn_width) {
    // `parent` owns the request and then the decoding, so it is there at each step.
    const auto decode = [&parent, onSuccess = std::move(onSuccess), onFail, limits,
                         drawn_width](const std::string& body) {
        const auto decoded = [&parent, onSuccess, onFail](const engine::Sprite& picture) {
            // An empty sprite is how the decoder's failure shows here.
            if (!picture) return fail(onFail, "not a valid picture");
            onSuccess(parent, picture);
        };
        engine::decode_sprite_later(parent, body, limits, decoded, drawn_width);
    };
    get(parent, {.url = url, .connect_timeout = 10, .timeout = 10}, decode, onFail);
}

}  // namespace publisher
