/*
 * Turns records into JSON text and back, and keeps the player's random id. MiniJson reads without
 * throwing, while the private parse throws on bad text and serves the JsonDeserialize templates;
 * writing goes through JsonSerialize in both classes. The id lives in the preferences, so it
 * outlasts a run.
 */
#include "publisher/core/framework_utils.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"

namespace publisher {

nlohmann::ordered_json MiniJson::JsonDecode(std::string_view json) {
    auto value = nlohmann::ordered_json::parse(json, nullptr, false);
    if (value.is_discarded()) return nullptr;
    return value;
}

std::string MiniJson::JsonEncode(const nlohmann::ordered_json& value) {
    return FrameworkUtils::JsonSerialize(value);
}

std::string FrameworkUtils::JsonSerialize(const nlohmann::ordered_json& record, bool isIntend) {
    // Without ensure_ascii, Chinese text stays as plain UTF-8. With replace, bytes that are not
    // UTF-8 become U+FFFD, where dump would otherwise throw.
    return record.dump(isIntend ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string FrameworkUtils::JsonSerializeWithBase64(const nlohmann::ordered_json& record) {
    return engine::base64_encode(JsonSerialize(record));
}

std::string FrameworkUtils::GetRandomUserId() {
    const std::string key = "player-uuid";
    auto& preferences = engine::preferences();
    if (std::string stored = preferences.get_text(key); !stored.empty()) {
        engine::log::info(stored);
        return stored;
    }
    std::string id = (engine::is_editor() ? "player" : "android") + engine::random::hex(32);
    preferences.set(key, id);
    preferences.save();
    return id;
}

nlohmann::json FrameworkUtils::parse(std::string_view json) {
    json = without_byte_order_marks(json);
    // nlohmann throws on an empty text, so that case answers null here, which JsonDeserialize
    // turns into nothing.
    return json.empty() ? nlohmann::json() : nlohmann::json::parse(json);
}

std::string_view FrameworkUtils::without_byte_order_marks(std::string_view text) {
    // The parser itself skips one mark at the start, but not a second one or one at the end.
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    while (text.starts_with(mark)) text.remove_prefix(mark.size());
    while (text.ends_with(mark)) text.remove_suffix(mark.size());
    return text;
}

}  // namespace publisher
