#pragma once

#include <string>

#include "engine/services/device.h"
#include "foundation/data/kihon.h"

namespace publisher {

/// The application's identifiers.
class GameConsts {
public:
    static const std::string& BUNDLE_ID() { return engine::setting("package_id"); }
    static constexpr const char* APP_NAME = "潮汐寿司摊";

    /// The game's page in the store; without a store, the publisher's site.
    static std::string GAME_INFO_URL() {
        return engine::is_editor() ? engine::setting("publisher_site") : foundation::Kihon::Market();
    }
    static std::string GAME_REVIEW_URL() { return GAME_INFO_URL(); }
};

}  // namespace publisher
