#pragma once

#include <string>

#include "anti_addiction/services/listeners.h"

/// The kit's only link to its server, whose base address is the setting "anti_addiction_server". Each request
/// is a POST to "/api/fcm/" with Base64 of a JSON object in the form field "params", and so is the reply's
/// body. Listeners hear on a later frame.
namespace com::tarvok::nbaddiction::services::HttpService {

void postHttpRegister(const std::string& cardNo, const std::string& realName, const std::string& bundleId,
                      const SrvRegisterListener& listener, const SrvMessageListener& messages = nullptr);
void postHttpLogin(const std::string& token, const std::string& bundleId, const SrvLoginListener& listener,
                   const SrvMessageListener& messages = nullptr);
void postCheckPayment(const std::string& token, int amount, const std::string& bundleId,
                      const SrvCheckPayListener& listener);

}  // namespace com::tarvok::nbaddiction::services::HttpService
