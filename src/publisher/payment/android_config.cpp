/*
 * Fills the payment configuration from JSON text, member by member, and falls back to a default
 * configuration when the text cannot be read.
 */
#include "publisher/payment/android_config.h"

#include "engine/core/log.h"
#include "publisher/core/framework_utils.h"

namespace publisher {

static void from_json(const nlohmann::json& json, QAndroidConfigFile& config) {
    read_member(json, "WXPAY_APP_ID", config.WXPAY_APP_ID);
    read_member(json, "ALIPAY_APP_ID", config.ALIPAY_APP_ID);
    read_member(json, "SUB_CHANNEL_ID", config.SUB_CHANNEL_ID);
    // Each name has to match the file's key letter for letter, this spelling included.
    read_member(json, "PRUCHASE_BASE_UR", config.PRUCHASE_BASE_UR);
    read_member(json, "ACTIVE_ALIPAY", config.ACTIVE_ALIPAY);
    read_member(json, "ACTIVE_WXPAY", config.ACTIVE_WXPAY);
    read_member(json, "USE_DEBUG_MODE", config.USE_DEBUG_MODE);
}

QAndroidConfigFile QAndroidConfigFile::Load(std::string_view json) {
    try {
        // `value` throws on an empty result, so that case ends in the same handler as a parse
        // error.
        auto config = FrameworkUtils::JsonDeserialize<QAndroidConfigFile>(json).value();
        engine::log::info("Load QAndroidConfigFile... ok");
        return config;
    } catch (const std::exception&) {
        engine::log::info("Load QAndroidConfigFile... failed");
        return {};
    }
}

}  // namespace publisher
