/*
 * Converts a user's record to and from the JSON text in which it is stored. The key names in both
 * directions must agree, or a field is lost on the next load.
 */
#include "anti_addiction/entity/user_data.h"

#include "anti_addiction/utils/jsharp_lang_utils.h"
#include "anti_addiction/utils/json.h"

namespace com::tarvok::nbaddiction::entity {

std::optional<UserData> UserData::getUserFromJson(std::string_view text) {
    try {
        const utils::JSONObject json(text);
        return UserData{.token = json.getString("token"),
                        .accountType = json.optInt("accountType"),
                        .age = json.optInt("age"),
                        .saveTimeStamp = json.optLong("saveTimeStamp"),
                        .onlineTime = json.optInt("onlineTime"),
                        .payMonthNum = json.optInt("payMonthNum"),
                        .lastLoginDay = json.optInt("lastLoginDay")};
    } catch (const std::exception& error) {
        // A record that cannot be read is logged and reported as absent, so callers need not catch
        // anything derived from std::exception.
        utils::JSharpLangUtils::printStackTrace(error);
        return std::nullopt;
    }
}

std::string UserData::toJsonString() const {
    // A new field has to be added here and in getUserFromJson: a login loads the record and saves
    // it again, which would drop whatever either side leaves out.
    return utils::JSONObject()
        .put("token", token)
        .put("accountType", accountType)
        .put("onlineTime", onlineTime)
        .put("payMonthNum", payMonthNum)
        .put("saveTimeStamp", saveTimeStamp)
        .put("lastLoginDay", lastLoginDay)
        .put("age", age)
        .toString();
}

}  // namespace com::tarvok::nbaddiction::entity
