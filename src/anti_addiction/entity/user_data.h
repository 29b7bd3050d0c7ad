#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace com::tarvok::nbaddiction::entity {

/// What the device remembers of one registered identity. It holds neither the name nor the number.
struct UserData {
    std::string token;
    int accountType = 0;
    int age = 0;
    int64_t saveTimeStamp = 0;  ///< Unix milliseconds.
    // Part of the stored record, and only carried along:
    int onlineTime = 0;
    int payMonthNum = 0;
    int lastLoginDay = 0;

    /// A text that is not JSON gives a record without a token; JSON that is no object gives nothing.
    static std::optional<UserData> getUserFromJson(std::string_view text);
    std::string toJsonString() const;
};

}  // namespace com::tarvok::nbaddiction::entity
