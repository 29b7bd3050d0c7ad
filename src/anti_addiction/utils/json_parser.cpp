/*
 * Reads JSON by recursive descent. `_rest` is the text still to be read, and each function removes
 * from its front what it has used. An empty optional means failure and is passed up through all
 * levels, so one bad value fails the whole text. The parser is lenient about commas and leaves
 * nulls out of objects and arrays.
 */
#include "anti_addiction/utils/json_parser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/number.h"
#include "engine/core/utf8.h"

namespace com::tarvok::nbaddiction::utils {
namespace {

constexpr std::string_view white_space = " \t\n\r";
// Commas count as white space between members and elements, so `[1,,2]` and `[1 2]` both read as
// `[1,2]`.
constexpr std::string_view separators = " \t\n\r,";
// This text and the next run in parallel: "n" is at index 5 here, and the line feed is at index 5
// there. A change to one needs the same change to the other.
constexpr std::string_view escape_letters = "\"\\/bfnrt";
constexpr std::string_view escaped_characters = "\"\\/\b\f\n\r\t";
// UTF-16 writes a character beyond U+FFFF as a high unit from D800 to DBFF and a low one from DC00
// to DFFF. Each range has 0x400 units.
constexpr char32_t high_surrogates = 0xD800, low_surrogates = 0xDC00, surrogate_count = 0x400;
constexpr char32_t replacement_character = 0xFFFD;

bool lies_among(char32_t unit, char32_t surrogates) {
    return unit >= surrogates && unit < surrogates + surrogate_count;
}

}  // namespace

void JSONParser::skip(std::string_view characters) {
    // When nothing but these characters is left the search gives `npos`, which the minimum turns
    // into the whole length.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(characters), _rest.size()));
}

// White space goes even when the token does not follow; the token goes only when it matches. So a
// caller can try one token after another.
bool JSONParser::take(std::string_view token) {
    skip(white_space);
    if (!_rest.starts_with(token)) return false;
    _rest.remove_prefix(token.size());
    return true;
}

// `depth` grows by one with each container entered. The limit keeps deeply nested text from
// exhausting the stack; beyond it the parse fails as for malformed text.
std::optional<JSONValue> JSONParser::ParseValue(int depth) {
    if (take("{")) return depth < most_depth ? ParseObject(depth + 1) : std::nullopt;
    if (take("[")) return depth < most_depth ? ParseArray(depth + 1) : std::nullopt;
    if (take("true")) return JSONValue(true);
    if (take("false")) return JSONValue(false);
    if (take("null")) return JSONValue();
    // The attempts above have already removed the white space, so the first character can be
    // tested directly.
    if (!_rest.starts_with('"')) return ParseNumber();
    auto text = ParseString();
    return text ? std::optional<JSONValue>(std::move(*text)) : std::nullopt;
}

std::optional<JSONValue> JSONParser::ParseObject(int depth) {
    JSONObject object;
    // The opening brace is already taken. If the text ends early no brace and no key are found,
    // and the loop leaves with a failure.
    for (skip(separators); !take("}"); skip(separators)) {
        const auto key = ParseString();
        auto value = key && take(":") ? ParseValue(depth) : std::nullopt;
        if (!value) return std::nullopt;
        // A null member is logged and left out, so `{"a":null,"b":1}` has one member and "a" reads
        // as missing.
        if (value->isNull()) {
            engine::log::error("JSONObject ParseObject unknown type for array.put()");
        } else {
            object.put(*key, std::move(*value));
        }
    }
    return object;
}

std::optional<JSONValue> JSONParser::ParseArray(int depth) {
    JSONArray array;
    for (skip(separators); !take("]"); skip(separators)) {
        auto value = ParseValue(depth);
        if (!value) return std::nullopt;
        // Leaving a null out moves the later elements forward: `[1,null,2]` becomes `[1,2]`, with
        // 2 at index 1.
        if (value->isNull()) {
            engine::log::error("JSONObject ParseArray unknown type for array.put()");
        } else {
            array.put(std::move(*value));
        }
    }
    return array;
}

std::optional<JSONValue> JSONParser::ParseNumber() {
    // Takes the longest run of characters that can occur in a number and leaves it to
    // `read_number` to judge their order.
    const std::string_view run = _rest.substr(0, _rest.find_first_not_of("0123456789+-.eE"));
    if (run.starts_with('.')) return std::nullopt;
    _rest.remove_prefix(run.size());
    // Whole numbers are tried first, because a double would round large ones.
    if (const auto whole = engine::read_number<int64_t>(run)) return JSONValue(*whole);
    const auto real = engine::read_number<double>(run);
    if (!real) return std::nullopt;
    // A real without a fraction is stored as whole: `1e3` becomes 1000, while `2.5` stays real.
    // The limit of 2^63 keeps the cast defined, so `1e19` stays real too.
    const bool is_whole = *real == std::trunc(*real) && std::abs(*real) < 0x1p63;
    return is_whole ? JSONValue(static_cast<int64_t>(*real)) : JSONValue(*real);
}

// Gives the text without its quotes and with its escapes resolved. Without an opening or a closing
// quote it fails. Other bytes are copied as they are, so UTF-8 passes through unchanged.
std::optional<std::string> JSONParser::ParseString() {
    if (!take("\"")) return std::nullopt;
    std::string text;
    while (!_rest.empty()) {
        const char character = _rest.front();
        _rest.remove_prefix(1);
        if (character == '"') return text;
        if (character != '\\') {
            text += character;
        } else if (_rest.starts_with('u')) {
            const auto point = takeCodePoint();
            if (!point) break;
            text += engine::utf8::encode({&*point, 1});
        } else if (!_rest.empty()) {
            const size_t known = escape_letters.find(_rest.front());
            _rest.remove_prefix(1);
            if (known != std::string_view::npos) {
                text += escaped_characters[known];
            } else {
                // An unknown escape is dropped, all bytes of its character with it.
                while (!_rest.empty() && (_rest.front() & 0xC0) == 0x80) _rest.remove_prefix(1);
            }
        }
    }
    return std::nullopt;
}

/// After the backslash of a `\u` escape. A character beyond U+FFFF is written as two of them.
std::optional<char32_t> JSONParser::takeCodePoint() {
    const auto first = takeHexUnit();
    // Returns at once for a failed read and for an ordinary character, which needs no second unit.
    if (!first || !(lies_among(*first, high_surrogates) || lies_among(*first, low_surrogates))) return first;
    if (lies_among(*first, high_surrogates) && _rest.starts_with("\\u")) {
        const std::string_view before = _rest;
        // Only the backslash goes, as `takeHexUnit` expects to start at the "u".
        _rest.remove_prefix(1);
        if (const auto second = takeHexUnit(); second && lies_among(*second, low_surrogates)) {
            // Each half carries ten bits. For D83D and DE00 that is 0x10000 + 0x3D * 0x400 + 0x200
            // = 0x1F600.
            return 0x10000 + (*first - high_surrogates) * surrogate_count + (*second - low_surrogates);
        }
        _rest = before;
    }
    return replacement_character;
}

/// A "u" and four hexadecimal digits.
std::optional<char32_t> JSONParser::takeHexUnit() {
    constexpr size_t digits = 4;
    // Five characters are needed, the "u" and its digits, so four or fewer are too few.
    if (_rest.size() <= digits) return std::nullopt;
    const auto unit = engine::read_number<uint16_t>(_rest.substr(1, digits), 16);
    _rest.remove_prefix(1 + digits);
    return unit;
}

}  // namespace com::tarvok::nbaddiction::utils
