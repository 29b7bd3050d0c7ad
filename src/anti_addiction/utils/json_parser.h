#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "anti_addiction/utils/json.h"

namespace com::tarvok::nbaddiction::utils {

/// A lenient reader of JSON: commas may be missing or repeated, nulls inside objects and arrays are left out,
/// and whatever follows the first value is ignored.
class JSONParser {
public:
    /// Objects and arrays may lie this deep in each other. Deeper ones fail, so that no text can use up the
    /// stack.
    static constexpr int most_depth = 64;

    explicit JSONParser(std::string_view text) : _length(text.size()), _rest(text) {}

    /// Nothing when the text is not JSON.
    std::optional<JSONValue> ParseValue(int depth = 0);
    /// How many bytes have been read.
    size_t index() const { return _length - _rest.size(); }

private:
    std::optional<JSONValue> ParseObject(int depth);
    std::optional<JSONValue> ParseArray(int depth);
    std::optional<JSONValue> ParseNumber();
    std::optional<std::string> ParseString();
    std::optional<char32_t> takeCodePoint();
    std::optional<char32_t> takeHexUnit();
    void skip(std::string_view characters);
    /// Passes over white space, and then over the token if it comes next.
    bool take(std::string_view token);

    size_t _length;
    std::string_view _rest;
};

}  // namespace com::tarvok::nbaddiction::utils
