/*
 * Gives objects and arrays their typed reads, written once for both kinds of key. They rest on two
 * functions of the derived class: `find`, which looks a value up, and `reportMissing`, which logs
 * its absence. Most `get` functions log a mismatch through `expect` and then return what the
 * matching `opt` function finds, so a failed check does not stop the read. Values are returned as
 * copies, and changing one does not change the container.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "anti_addiction/utils/json.h"
#include "engine/core/log.h"

namespace com::tarvok::nbaddiction::utils {

template <class Key>
template <class T>
const T* JSONContainer<Key>::findAs(Key key) const {
    // `std::get_if` accepts a null pointer, so a missing value and one of another type both come
    // out as null.
    return std::get_if<T>(find(key));
}

// Only logs; the caller goes on to read. `Accepted` lists the types that the read can use, and one
// match is enough. A missing value gets the entry from `reportMissing` and the one about the cast.
template <class Key>
template <class... Accepted>
void JSONContainer<Key>::expect(Key key, std::string_view operation) const {
    if (isNull(key)) reportMissing(key);
    if (((findAs<Accepted>(key) != nullptr) || ...)) return;
    const char* container = std::is_same_v<Key, int> ? "JSONArray" : "JSONObject";
    engine::log::error(fmt::format("{}: {}() failed cast with key {}", container, operation, key));
}

template <class Key>
template <class Nested>
Nested JSONContainer<Key>::getNested(Key key, std::string_view operation) const {
    expect<Nested, std::string>(key, operation);
    // A stored text is parsed by the constructor of `Nested`, so the text `{"a":1}` gives an
    // object with one member. For an object this throws if the text is JSON of another type; for
    // an array it is logged.
    if (const auto* text = findAs<std::string>(key)) return Nested(*text);
    const auto* nested = findAs<Nested>(key);
    return nested != nullptr ? *nested : Nested();
}

template <class Key>
JSONValue JSONContainer<Key>::get(Key key) const {
    if (const JSONValue* value = find(key)) return *value;
    reportMissing(key);
    return {};
}

template <class Key>
std::string JSONContainer<Key>::getString(Key key) const {
    // There is no check of the type, since every value has a text form.
    if (isNull(key)) reportMissing(key);
    return optString(key);
}

template <class Key>
bool JSONContainer<Key>::getBoolean(Key key) const {
    expect<bool>(key, "getBoolean");
    return optBoolean(key);
}

template <class Key>
int JSONContainer<Key>::getInt(Key key) const {
    expect<int64_t, double>(key, "getInt");
    return optInt(key);
}

template <class Key>
int64_t JSONContainer<Key>::getLong(Key key) const {
    expect<int64_t, double>(key, "getLong");
    return optLong(key);
}

template <class Key>
double JSONContainer<Key>::getDouble(Key key) const {
    expect<int64_t, double>(key, "getDouble");
    return optDouble(key);
}

template <class Key>
JSONObject JSONContainer<Key>::getJSONObject(Key key) const {
    return getNested<JSONObject>(key, "getJSONObject");
}

template <class Key>
JSONArray JSONContainer<Key>::getJSONArray(Key key) const {
    return getNested<JSONArray>(key, "getJSONArray");
}

template <class Key>
std::string JSONContainer<Key>::optString(Key key, std::string fallback) const {
    if (const auto* text = findAs<std::string>(key)) return *text;
    // `isNull` asks whether the value is missing. A stored null is there, so it gives the text
    // "null" and not the fallback.
    return isNull(key) ? std::move(fallback) : find(key)->toString();
}

template <class Key>
bool JSONContainer<Key>::optBoolean(Key key, bool fallback) const {
    const auto* flag = findAs<bool>(key);
    return flag != nullptr ? *flag : fallback;
}

template <class Key>
int JSONContainer<Key>::optInt(Key key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Reads 64 bits first and then narrows, so 3000000000 becomes 2147483647 instead of wrapping
    // round.
    return static_cast<int>(std::clamp<int64_t>(optLong(key, fallback), Limits::min(), Limits::max()));
}

template <class Key>
int64_t JSONContainer<Key>::optLong(Key key, int64_t fallback) const {
    using Limits = std::numeric_limits<int64_t>;
    if (const auto* whole = findAs<int64_t>(key)) return *whole;
    const auto* real = findAs<double>(key);
    if (real == nullptr) return fallback;
    // 2^63 is the first double too large for `int64_t`, and `std::llrint` is defined only for
    // results that fit. In the usual rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (std::abs(*real) < 0x1p63) return std::llrint(*real);
    // Takes the values out of range. -2^63 itself also lands here and is exactly the lower limit;
    // a NaN, for which both comparisons are false, gives the upper one.
    return *real < 0 ? Limits::min() : Limits::max();
}

template <class Key>
double JSONContainer<Key>::optDouble(Key key, double fallback) const {
    // Whole numbers beyond 2^53 may lose their last digits, as a double cannot hold them all.
    if (const auto* whole = findAs<int64_t>(key)) return static_cast<double>(*whole);
    const auto* real = findAs<double>(key);
    return real != nullptr ? *real : fallback;
}

// Takes only a value that is an object already. A text holding JSON gives an empty object here,
// while `getJSONObject` would parse it.
template <class Key>
JSONObject JSONContainer<Key>::optJSONObject(Key key) const {
    const auto* object = findAs<JSONObject>(key);
    return object != nullptr ? *object : JSONObject();
}

template <class Key>
JSONArray JSONContainer<Key>::optJSONArray(Key key) const {
    const auto* array = findAs<JSONArray>(key);
    return array != nullptr ? *array : JSONArray();
}

// The templates are defined in this source file, so other files can link only against the two
// forms made here. A further key type needs a line of its own.
template class JSONContainer<std::string_view>;
template class JSONContainer<int>;

}  // namespace com::tarvok::nbaddiction::utils
