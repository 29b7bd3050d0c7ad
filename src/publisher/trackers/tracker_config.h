#pragma once

#include <string>
#include <string_view>

namespace publisher {

/// A tracker's configuration file. Each service has a use for some of its members.
struct QConfigFile {
    std::string AnalyticsAppID;
    std::string AnalyticsChannelID;
    std::string AnalyticsApiKey;

    /// All empty for a text that cannot be read: a tracker must never keep the game from starting.
    static QConfigFile Load(std::string_view json);
};

}  // namespace publisher
