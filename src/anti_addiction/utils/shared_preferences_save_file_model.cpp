/*
 * Converts the store's model to JSON text and back. Each of the four lists is an array under its
 * own name, and each item an object with "Key" and "Value". Malformed syntax throws, but absent
 * lists and fields are filled with defaults.
 */
#include "anti_addiction/utils/shared_preferences_save_file_model.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "anti_addiction/utils/json_parser.h"
#include "engine/services/json.h"

namespace com::tarvok::nbaddiction::utils {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
using Items = std::vector<SharedPreferencesSaveFileModel::Item<T>>;

// A missing list reads as an empty one. An item without "Key" gets the empty key, and one without
// "Value" starts from T(), such as 0 or false.
template <class T>
Items<T> read_items(const Json& model, const char* name) {
    Items<T> items;
    for (const Json& item : model.value(name, Json::array())) {
        items.push_back({item.value("Key", ""), engine::json_as<T>(item.value("Value", Json(T())))});
    }
    return items;
}

template <class T>
Json write_items(const Items<T>& items) {
    Json list = Json::array();
    // The nested braces make an object, because each inner pair begins with a string.
    for (const auto& item : items) list.push_back({{"Key", item.Key}, {"Value", item.Value}});
    return list;
}

}  // namespace

SharedPreferencesSaveFileModel SharedPreferencesSaveFileModel::fromJson(const std::string& text) {
    // Copying a value recurses, so a file could otherwise use up the stack.
    const auto bound_depth = [](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
        // Throwing ends the parse at once; returning false would only discard the element and read
        // on.
        if (depth > JSONParser::most_depth) throw std::invalid_argument("it is nested too deeply");
        return true;
    };
    const Json model = Json::parse(text, bound_depth);
    return {read_items<std::string>(model, "StringData"), read_items<int>(model, "IntData"),
            read_items<float>(model, "FloatData"), read_items<bool>(model, "BoolData")};
}

std::string SharedPreferencesSaveFileModel::toJson() const {
    const Json model{{"StringData", write_items(StringData)},
                     {"IntData", write_items(IntData)},
                     {"FloatData", write_items(FloatData)},
                     {"BoolData", write_items(BoolData)}};
    // Writes one compact line. Invalid UTF-8 in a string is replaced by U+FFFD; the default
    // handler would throw and so stop the save.
    return model.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace com::tarvok::nbaddiction::utils
