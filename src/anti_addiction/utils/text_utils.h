#pragma once

#include <string>
#include <string_view>

/// Small operations on UTF-8 texts.
namespace com::tarvok::nbaddiction::utils::TextUtils {

/// Without the white space around it, which includes the wide blank that a Chinese input method types.
std::string trim(std::string_view text);
std::string replace(std::string text, std::string_view what, std::string_view with);
/// Ignores the case of Latin letters.
bool equalsIgnoreCase(std::string_view one, std::string_view other);
/// Ends in an ellipsis when it has more than `most` characters.
std::string shorten(std::string_view text, size_t most);

}  // namespace com::tarvok::nbaddiction::utils::TextUtils
