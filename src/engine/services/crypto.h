#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string base64_encode(std::string_view bytes);
/// Passes over white space. Nothing when the rest is not Base64.
std::optional<std::string> base64_decode(std::string_view text);

/// 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view bytes);

}  // namespace engine
