/*
 * Reads the trackers' ids from JSON text and gives a default config when that fails, so callers
 * need no error handling of their own.
 */
#include "publisher/trackers/tracker_config.h"

#include "engine/core/log.h"
#include "publisher/core/framework_utils.h"

namespace publisher {

// The JSON library finds this by the argument's type, so it must stay in the namespace of
// QConfigFile.
static void from_json(const nlohmann::json& json, QConfigFile& config) {
    read_member(json, "AnalyticsAppID", config.AnalyticsAppID);
    read_member(json, "AnalyticsChannelID", config.AnalyticsChannelID);
    read_member(json, "AnalyticsApiKey", config.AnalyticsApiKey);
}

QConfigFile QConfigFile::Load(std::string_view json) {
    try {
        // value() throws when there is no result, which leads to the same catch as other failures.
        QConfigFile config = FrameworkUtils::JsonDeserialize<QConfigFile>(json).value();
        engine::log::info("Load QConfigFile... ok");
        return config;
    } catch (const std::exception&) {
        engine::log::info("Load QConfigFile... failed");
        return {};
    }
}

}  // namespace publisher
