#pragma once

#include <string>

#include "engine/services/device.h"

namespace publisher {

/// The application's identifiers.
class GameConsts {
public:
    static const std::string& BUNDLE_ID() { return engine::setting("package_id"); }
};

}  // namespace publisher
