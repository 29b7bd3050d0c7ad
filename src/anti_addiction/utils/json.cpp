/*
 * Holds JSON as a tree of values that can be changed, read from text and written back. Text comes
 * in through the constructors, which let `JSONParser` build a value and then take over its
 * content. It goes out through `toString`, which objects compose themselves and arrays leave to a
 * `JSONStringer`. The typed reads of the base class reach the content through `find` and
 * `reportMissing`.
 */
#include "anti_addiction/utils/json.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "anti_addiction/utils/json_parser.h"
#include "anti_addiction/utils/json_stringer.h"
#include "engine/core/log.h"

namespace com::tarvok::nbaddiction::utils {

std::string JSONValue::toString() const {
    if (const auto* flag = std::get_if<bool>(this)) return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<int64_t>(this)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(this)) return numberToString(*real);
    if (const auto* text = std::get_if<std::string>(this)) return quote(*text);
    if (const auto* object = std::get_if<JSONObject>(this)) return object->toString();
    if (const auto* array = std::get_if<JSONArray>(this)) return array->toString();
    // Only null is left once the other six types have been ruled out.
    return "null";
}

JSONObject::JSONObject(std::string_view text) {
    // An empty text gives an empty object without a log entry, unlike one that cannot be parsed.
    if (text.empty()) return;
    JSONParser parser(text);
    // A failed parse and the literal `null` both become a null value here, so both are logged and
    // leave the object empty. JSON of another type, such as `[1]`, throws instead.
    JSONValue value = parser.ParseValue().value_or(JSONValue());
    if (auto* object = std::get_if<JSONObject>(&value)) {
        map = std::move(object->map);
    } else if (value.isNull()) {
        engine::log::error(fmt::format("JSONObject JSONObject() failed at index {}", parser.index()));
    } else {
        throw std::invalid_argument("the JSON text is not an object");
    }
}

JSONObject::JSONObject(const std::vector<std::pair<std::string, JSONValue>>& members) {
    // Going through `put` keeps keys unique: of two members with one key the later value stays, in
    // the earlier one's place.
    for (const auto& [key, value] : members) put(key, value);
}

// Searches from the front, so the cost grows with the number of members. The pointer leads into
// `map` and holds only until the next change to it.
const JSONValue* JSONObject::find(std::string_view key) const {
    const auto member = std::ranges::find(map, key, &Member::key);
    return member != map.end() ? &member->value : nullptr;
}

void JSONObject::reportMissing(std::string_view key) const {
    engine::log::error(fmt::format("JSONObject: TryGetValue() failed with key {}", key));
}

// A new value for a known key keeps the member's position, and so the order of the output. A null
// is stored like other values, after which `has` is true.
JSONObject& JSONObject::put(std::string_view key, JSONValue value) {
    if (const auto member = std::ranges::find(map, key, &Member::key); member != map.end()) {
        member->value = std::move(value);
    } else {
        map.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

JSONObject& JSONObject::putOpt(std::string_view key, JSONValue value) {
    return key.empty() || value.isNull() ? *this : put(key, std::move(value));
}

JSONObject& JSONObject::putOnce(std::string_view key, JSONValue value) {
    return has(key) ? *this : putOpt(key, std::move(value));
}

// Putting 1 and then 2 under one key gives first `1`, then `[1,2]`. If the first value is itself
// an array, the second joins that array.
JSONObject& JSONObject::accumulate(std::string_view key, JSONValue value) {
    return has(key) ? append(key, std::move(value)) : put(key, std::move(value));
}

JSONObject& JSONObject::append(std::string_view key, JSONValue value) {
    // This is a copy of the array, or an empty one when the member is missing or of another type.
    // A single earlier value has to go in before the new one, or the last `put` would overwrite
    // it.
    JSONArray values = optJSONArray(key);
    const JSONValue* earlier = find(key);
    if (earlier != nullptr && !std::holds_alternative<JSONArray>(*earlier)) values.put(*earlier);
    return put(key, values.put(std::move(value)));
}

JSONObject& JSONObject::increment(std::string_view key) {
    // For a missing key `find` gives null and so does `std::get_if`, which leads to the log entry
    // below. The sum stops at `INT64_MAX`, because overflow of a signed number is undefined.
    if (const auto* whole = std::get_if<int64_t>(find(key)))
        return put(key, std::min(*whole, INT64_MAX - 1) + 1);
    if (const auto* real = std::get_if<double>(find(key))) return put(key, *real + 1);
    engine::log::error(fmt::format("JSONObject: increment failed cast with key {}", key));
    return *this;
}

JSONValue JSONObject::remove(std::string_view key) {
    // The value is copied out before the member goes. A missing key is logged by `get` and gives
    // null, and nothing is erased.
    JSONValue value = get(key);
    std::erase_if(map, [&](const Member& member) { return member.key == key; });
    return value;
}

int JSONObject::length() const {
    return static_cast<int>(map.size());
}

JSONArray JSONObject::names() const {
    JSONArray keys;
    for (const Member& member : map) keys.put(member.key);
    return keys;
}

std::string JSONObject::toString() const {
    std::vector<std::string> members;
    for (const auto& [key, value] : map) members.push_back(quote(key) + ": " + value.toString());
    // In a format string doubled braces stand for plain ones, so the middle pair is the field for
    // the members.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

void JSONObject::writeTo(JSONStringer& writer) const {
    writer.object();
    for (const auto& [key, value] : map) writer.key(key).value(value);
    writer.endObject();
}

// Milder than the constructor of `JSONObject`: JSON of another type is logged, not thrown. An
// empty text is logged as well.
JSONArray::JSONArray(std::string_view text) {
    JSONValue value = JSONParser(text).ParseValue().value_or(JSONValue());
    if (auto* array = std::get_if<JSONArray>(&value)) {
        arrayList = std::move(array->arrayList);
    } else {
        engine::log::error("JSONArray constructor ParseArray failed");
    }
}

// Negative indices and those past the end give null. The next `put` may move the elements and make
// the pointer invalid.
const JSONValue* JSONArray::find(int index) const {
    return index >= 0 && index < length() ? &arrayList[index] : nullptr;
}

void JSONArray::reportMissing(int index) const {
    engine::log::error(fmt::format("JSONArray get(): index {} out of range ", index));
}

JSONArray& JSONArray::put(JSONValue value) {
    arrayList.push_back(std::move(value));
    return *this;
}

JSONArray& JSONArray::put(int index, JSONValue value) {
    if (index == length()) return put(std::move(value));
    // With two elements, 0 and 1 replace, 2 has appended above, and 3 throws `std::out_of_range`.
    // So does a negative index, which turns into a huge unsigned one.
    arrayList.at(index) = std::move(value);
    return *this;
}

int JSONArray::length() const {
    return static_cast<int>(arrayList.size());
}

std::string JSONArray::toString() const {
    JSONStringer writer;
    writeTo(writer);
    return writer.toString();
}

void JSONArray::writeTo(JSONStringer& writer) const {
    writer.array();
    for (const JSONValue& value : arrayList) writer.value(value);
    writer.endArray();
}

}  // namespace com::tarvok::nbaddiction::utils
