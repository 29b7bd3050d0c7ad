/*
 * Stores each user's record as JSON text in the preferences, under a key made from the token, and
 * under a key of its own the token of the last user. The two are separate: `saveUser` does not
 * make its user the last one, which takes a call to `setCurrentToken`. The remaining functions
 * check tokens and types and touch no stored data.
 */
#include "anti_addiction/services/user_service.h"

#include "anti_addiction/constants.h"
#include "anti_addiction/utils/java_date.h"
#include "anti_addiction/utils/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace com::tarvok::nbaddiction::services {
namespace {

using utils::SharedPreferences;

constexpr const char* last_token_key = "aak.userToken";
constexpr const char* user_key_prefix = "aak.user.";
constexpr int token_utf16_units = 32;

}  // namespace

std::string UserService::getLastestToken() {
    return SharedPreferences::GetString(last_token_key);
}

void UserService::setCurrentToken(const std::string& token) {
    SharedPreferences::SetString(last_token_key, token);
}

// An empty token is answered without a look at the store, where its key would be the bare prefix.
std::optional<entity::UserData> UserService::getUserData(const std::string& token) {
    const std::string record = token.empty() ? "" : SharedPreferences::GetString(user_key_prefix + token);
    return record.empty() ? std::nullopt : entity::UserData::getUserFromJson(record);
}

void UserService::saveUser(entity::UserData& user) {
    if (user.token.empty()) return;
    // The caller's object gets the stamp too. It must be set before the record is turned into
    // text.
    user.saveTimeStamp = utils::JavaDate::GetSystemCurrentTimeMillis();
    SharedPreferences::SetString(user_key_prefix + user.token, user.toJsonString());
}

void UserService::forgetUser(const std::string& token) {
    // Forgetting a user who was not the last one leaves the last token alone.
    if (getLastestToken() == token) setCurrentToken("");
    SharedPreferences::DeleteKey(user_key_prefix + token);
}

bool UserService::validateToken(const std::string& token) {
    int units = 0;
    // Counts as UTF-16 does, where a character beyond U+FFFF takes two units: 30 ASCII letters and
    // one emoji make 32.
    for (const char32_t point : engine::utf8::decode(token)) units += point > 0xFFFF ? 2 : 1;
    return units == token_utf16_units;
}

bool UserService::validateUser(const std::string& token, int userType) {
    // The range check relies on the unknown type being the lowest constant and the adult type the
    // highest.
    const bool valid = userType >= USER_TYPE_UNKNOWN && userType <= USER_TYPE_ADULT && validateToken(token);
    if (!valid) engine::log::info("DudeZodizavadEvu用户类型非法");
    return valid;
}

// Each limit belongs to the older group: 7 is a child, 8 a teen, 16 young and 18 an adult.
int UserService::getUserTypeByAge(int age) {
    if (age <= 0) return USER_TYPE_UNKNOWN;
    if (age < 8) return USER_TYPE_CHILD;
    if (age < 16) return USER_TYPE_TEEN;
    return age < 18 ? USER_TYPE_YOUNG : USER_TYPE_ADULT;
}

}  // namespace com::tarvok::nbaddiction::services
