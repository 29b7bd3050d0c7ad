#pragma once

#include <optional>
#include <string>

#include "anti_addiction/entity/user_data.h"

/// The users that this device remembers, and who of them played last.
namespace com::tarvok::nbaddiction::services::UserService {

/// Empty when nobody has registered.
std::string getLastestToken();
void setCurrentToken(const std::string& token);
std::optional<entity::UserData> getUserData(const std::string& token);
/// Stamps the record with the time and stores it, unless it has no token.
void saveUser(entity::UserData& user);
/// Drops the record, and the token from being the last one.
void forgetUser(const std::string& token);

bool validateToken(const std::string& token);
/// Whether the two can make a user. Logs it when they cannot.
bool validateUser(const std::string& token, int userType);
int getUserTypeByAge(int age);

}  // namespace com::tarvok::nbaddiction::services::UserService
