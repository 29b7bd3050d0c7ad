/*
 * Trims and shortens in decoded characters, so that none is cut apart, but replaces and compares
 * byte by byte.
 */
#include "anti_addiction/utils/text_utils.h"

#include <algorithm>
#include <cctype>

#include "engine/core/utf8.h"

namespace com::tarvok::nbaddiction::utils {

std::string TextUtils::trim(std::string_view text) {
    constexpr std::u32string_view white_space =
        U" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        U"\u2028\u2029\u202F\u205F\u3000";
    std::u32string points = engine::utf8::decode(text);
    // For a text of nothing but white space the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    points.erase(points.find_last_not_of(white_space) + 1);
    points.erase(0, points.find_first_not_of(white_space));
    return engine::utf8::encode(points);
}

std::string TextUtils::replace(std::string text, std::string_view what, std::string_view with) {
    // Searching goes on behind the inserted text, so replacing "a" by "aa" ends: "aba" becomes
    // "aabaa". `what` must not be empty, as that matches everywhere.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

bool TextUtils::equalsIgnoreCase(std::string_view one, std::string_view other) {
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char byte) { return std::tolower(byte); };
    return std::ranges::equal(one, other, {}, lower, lower);
}

std::string TextUtils::shorten(std::string_view text, size_t most) {
    const std::u32string points = engine::utf8::decode(text);
    // `most` counts the ellipsis and must be at least 1: "abcdef" with 4 becomes "abc…".
    return engine::utf8::encode(points.size() > most ? points.substr(0, most - 1) + U'…' : points);
}

}  // namespace com::tarvok::nbaddiction::utils
