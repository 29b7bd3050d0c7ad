#pragma once

#include <string>

#include "platform/stand_in/overlay.h"

namespace platform::stand_in {

inline constexpr const char* share_journal = "shares.log";

/// What the phone knows of the installed application.
struct Package {
    std::string name;
    std::string version;
};

/// Stands in for the activity and the publisher's utility library. The package's files are the resources.
void install_android_utilities(const Package& package, const Translate& translate);

}  // namespace platform::stand_in
