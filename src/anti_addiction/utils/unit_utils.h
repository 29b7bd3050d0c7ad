#pragma once

#include <string_view>

/// The checks of the real-name form, made before anything is sent.
namespace com::tarvok::nbaddiction::utils::UnitUtils {

/// Two or more Chinese characters or middle dots, and nothing else.
bool checkName(std::string_view name);

/// A resident identity number of GB 11643-1999 with the right check character. Whether its region and its
/// birth date exist is for the server to say.
bool checkIdentify(std::string_view number);

}  // namespace com::tarvok::nbaddiction::utils::UnitUtils
