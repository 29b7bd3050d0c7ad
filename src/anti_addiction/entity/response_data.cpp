/*
 * Turns the server's JSON replies into answer structures. Every reply must first prove to be a
 * JSON object, or an exception leaves fromJson. With useSimulateLoginData set, chosen fields are
 * then overwritten, so a simulated run still needs a readable reply.
 */
#include "anti_addiction/entity/response_data.h"

#include <stdexcept>

#include "anti_addiction/common_config.h"
#include "anti_addiction/utils/java_date.h"
#include "anti_addiction/utils/json_parser.h"

namespace com::tarvok::nbaddiction::entity {
namespace {

/// A reply that is no JSON object says nothing, not "no": it fails as a broken transfer does.
utils::JSONObject object_in(std::string_view text) {
    utils::JSONValue value = utils::JSONParser(text).ParseValue().value_or(utils::JSONValue());
    // Covers both a text that gave no value and a valid value of another kind, such as a number or
    // an array.
    auto* json = std::get_if<utils::JSONObject>(&value);
    if (json == nullptr) throw std::invalid_argument("the server's reply is not a JSON object");
    return std::move(*json);
}

// Shared by login and registration. It leaves the token empty: registration fills it in from the
// reply, a login does not.
LoginResponseData read_account(const utils::JSONObject& json) {
    return {.isok = json.optBoolean("isok"),
            .accountType = json.optInt("accountType"),
            .age = json.optInt("age"),
            .restrictType = json.optInt("restrictType"),
            .remainTime = json.optInt("remainTime"),
            .srvTime = json.optLong("saveTimeStamp")};
}

}  // namespace

LoginResponseData LoginResponseData::fromJson(std::string_view text) {
    LoginResponseData data = read_account(object_in(text));
    if (const auto& config = CommonConfig::getInstance(); config.useSimulateLoginData) {
        const engine::CivilTime today = engine::now().local();
        data.isok = true;
        data.age = config.simulateLoginAge;
        data.restrictType = config.simulateLoginRestrictType;
        // The date is the device's today at 20:58, two minutes before the minors' hour ends, so
        // the last warnings come soon. Division by 1000 turns milliseconds into the seconds that
        // srvTime holds.
        data.srvTime =
            utils::JavaDate::GetJavaTimeStampMilliSeconds({today.year, today.month, today.day, 20, 58}) /
            1000;
    }
    return data;
}

RegisterResponseData RegisterResponseData::fromJson(std::string_view text) {
    const utils::JSONObject json = object_in(text);
    // The base part comes first in the braces, then msg.
    RegisterResponseData data{read_account(json), json.optString("msg")};
    data.token = json.optString("token");
    return data;
}

PayLimitResponseData PayLimitResponseData::fromJson(std::string_view text) {
    const utils::JSONObject json = object_in(text);
    const auto& config = CommonConfig::getInstance();
    // The reply is parsed before the switch is looked at, so a malformed one throws in simulation
    // too.
    return {config.useSimulateLoginData ? config.simulatePaymentRestrictType : json.optInt("restrictType")};
}

}  // namespace com::tarvok::nbaddiction::entity
