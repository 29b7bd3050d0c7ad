#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "anti_addiction/dude_zodizavad_evu.h"

namespace com::tarvok::nbaddiction {

/// Decides what the player may do: holds the current user, runs the login, and shows the notices that follow.
class AntiAddictionCore {
public:
    static AntiAddictionCore& getInstance();
    static bool isChineseUser();

    void init(DudeZodizavadEvu::IAntiAddictionCallback* callback);
    /// In foreign mode every check is skipped.
    void setForeign(bool foreign);
    void login(const services::SrvLoginListener& listener);
    void logout();
    void checkPayLimit(int amount, const services::SrvCheckPayListener& listener);
    /// Asks the host to end the application.
    void handleExit() const;

    const std::optional<entity::UserData>& getCurrentUser() const { return currentUser; }
    /// Leaves no current user when the token or the type is not valid.
    void setUser(const std::string& token, int userType);
    void resetUserInfo(const std::string& token, int accountType, int age);
    void saveUserInfo();

    /// Unix seconds; 0 or less stands for the device's time. The stored time does not advance.
    void syncServerTime(int64_t seconds);
    int64_t getServerTime();

private:
    void askToRegister(const services::SrvLoginListener& listener);
    void askServer(const std::string& token, const services::SrvLoginListener& listener);
    void handleLoginAnswer(const entity::LoginResponseData& answer,
                           const services::SrvLoginListener& listener);
    void offerRetry(const std::string& why, const services::SrvLoginListener& listener);
    void startCountDown(int restrictType);

    std::optional<entity::UserData> currentUser;
    DudeZodizavadEvu::IAntiAddictionCallback* protectCallBack = nullptr;
    bool inited = false;
    bool isForeign = false;
    int64_t m_SrvTime = 0;
};

}  // namespace com::tarvok::nbaddiction
