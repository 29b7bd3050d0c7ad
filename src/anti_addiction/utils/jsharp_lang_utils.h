#pragma once

#include <exception>
#include <typeinfo>

#include "engine/core/log.h"

/// Logs the errors that the kit catches.
namespace com::tarvok::nbaddiction::utils::JSharpLangUtils {

/// A C++ error carries no stack, so its type says where it came from.
inline void printStackTrace(const std::exception& error) {
    engine::log::error(engine::type_name(typeid(error)) + ": " + error.what());
}

}  // namespace com::tarvok::nbaddiction::utils::JSharpLangUtils
