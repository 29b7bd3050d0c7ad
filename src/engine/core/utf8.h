#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

/// The number of code points.
int length(std::string_view text);

}  // namespace engine::utf8
