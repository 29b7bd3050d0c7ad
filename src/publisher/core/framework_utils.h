#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/crypto.h"
#include "engine/services/json.h"

namespace publisher {

/// JSON without a record type: objects keep the order of their members.
class MiniJson {
public:
    /// Null for a text that is not JSON.
    static nlohmann::ordered_json JsonDecode(std::string_view json);
    static std::string JsonEncode(const nlohmann::ordered_json& value);
};

/// How the framework reads and writes its records, and the player's random id. A record is read by its
/// `from_json(const nlohmann::json&, T&)` and written by its `to_json(nlohmann::ordered_json&, const T&)`.
class FrameworkUtils {
public:
    /// Nothing for the JSON null and the empty text. Throws for a text that is no `T`.
    template <class T>
    static std::optional<T> JsonDeserialize(std::string_view json) {
        const nlohmann::json value = parse(json);
        if (value.is_null()) return std::nullopt;
        return value.get<T>();
    }

    /// Nothing on any failure.
    template <class T>
    static std::optional<T> JsonDeserializeWithBase64(std::string_view base64) {
        try {
            return JsonDeserialize<T>(engine::base64_decode(without_byte_order_marks(base64)).value());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    static std::string JsonSerialize(const nlohmann::ordered_json& record, bool isIntend = false);
    static std::string JsonSerializeWithBase64(const nlohmann::ordered_json& record);

    /// The same for as long as the game stays installed.
    static std::string GetRandomUserId();

private:
    static nlohmann::json parse(std::string_view json);
    static std::string_view without_byte_order_marks(std::string_view text);
};

/// For `from_json`: a member that is missing or null leaves its field alone, and a text field also takes a
/// number or a boolean, as servers send them. Throws when `record` is no object, or the member is of no use.
template <class T>
void read_member(const nlohmann::json& record, const std::string& key, T& field) {
    const auto& members = record.get_ref<const nlohmann::json::object_t&>();
    const auto found = members.find(key);
    if (found == members.end() || found->second.is_null()) return;
    const nlohmann::json& member = found->second;
    if constexpr (std::is_same_v<T, std::string>) {
        if (member.is_number() || member.is_boolean()) {
            field = member.dump();
            return;
        }
    }
    field = engine::json_as<T>(member);
}

}  // namespace publisher
