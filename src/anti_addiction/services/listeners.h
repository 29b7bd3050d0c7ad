#pragma once

#include <functional>
#include <string>

#include "anti_addiction/common_config.h"
#include "anti_addiction/entity/response_data.h"

namespace com::tarvok::nbaddiction::services {

/// Hears the answer to a request, or why there is none. Either action may be left out.
template <class Data>
class SrvListener {
public:
    SrvListener() = default;
    SrvListener(std::function<void(const Data&)> response, std::function<void(const std::string&)> failure)
        : _response(std::move(response)), _failure(std::move(failure)) {}

    /// Whether anybody listens.
    explicit operator bool() const { return _response || _failure; }

    void onResponse(const Data& data) const {
        if (_response) _response(data);
    }
    void onFail(const std::string& msg) const {
        if (_failure) _failure(msg);
    }

private:
    std::function<void(const Data&)> _response;
    std::function<void(const std::string&)> _failure;
};

using SrvLoginListener = SrvListener<entity::LoginResponseData>;
using SrvRegisterListener = SrvListener<entity::RegisterResponseData>;
using SrvCheckPayListener = SrvListener<entity::PayLimitResponseData>;

/// Hears the replacement texts that came with an answer. May be empty.
using SrvMessageListener = std::function<void(const Messages&)>;

}  // namespace com::tarvok::nbaddiction::services
