#pragma once

#include <string>

#include "engine/services/java.h"

/// Asks the Android plug-in where the device is at home.
namespace com::tarvok::nbaddiction::utils::RegionDection {

/// A region code such as "CN", or the empty text. Throws when the plug-in is missing or fails.
inline std::string GetCurrentLocale() {
    const engine::java::Value region =
        engine::java::call("zad.evi.dedaredidevu.DADUraridAvizavezu", "AAKDeviceCurrentLocale",
                           {engine::java::current_activity()});
    const auto* code = std::get_if<std::string>(&region);
    return code != nullptr ? *code : "";
}

}  // namespace com::tarvok::nbaddiction::utils::RegionDection
