#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

/// The number of code points.
int length(std::string_view text);

/// The pieces between the separators: always one more than there are of those.
std::vector<std::string> split(std::string_view text, char separator);

/// Lower-cases A to Z and leaves all else.
std::string ascii_lower(std::string text);

/// Bytes that are not Shift_JIS become U+FFFD.
std::string from_shift_jis(std::string bytes);

}  // namespace engine::utf8
