#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace com::tarvok::nbaddiction::entity {

// Each `fromJson` throws when the text cannot be taken for its answer.

/// The server's answer to a login. A text that is not JSON reads as a refusal.
struct LoginResponseData {
    std::string token{};  ///< The one that was sent.
    bool isok = false;
    int accountType = 0;
    int age = 0;
    int restrictType = 0;
    int remainTime = 0;
    int64_t srvTime = 0;  ///< Unix seconds.

    static LoginResponseData fromJson(std::string_view text);
};

/// The server's answer to a registration: as to a login, with a new token or the reason for a refusal.
struct RegisterResponseData : LoginResponseData {
    std::string msg{};

    static RegisterResponseData fromJson(std::string_view text);
    static RegisterResponseData createErrorData(std::string msg) { return {{}, std::move(msg)}; }
};

/// The server's answer to whether a minor may pay an amount.
struct PayLimitResponseData {
    int restrictType = 0;

    static PayLimitResponseData fromJson(std::string_view text);
};

}  // namespace com::tarvok::nbaddiction::entity
