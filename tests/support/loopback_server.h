#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/http.h"

namespace support {

/// A real HTTPS server on a free port of this machine, answering every GET and POST by a function. Its
/// certificate is the one that the tests' game trusts, unless it is made to be an impostor or to speak plain
/// HTTP.
///
/// The function runs on the server's threads, for one request at a time. It sees the
/// whole address, and a POST's body as the form. An answer whose outcome is `error` breaks off halfway, and
/// one that has timed out never comes.
class LoopbackServer {
public:
    enum class Kind { trusted, impostor, plain };

    explicit LoopbackServer(engine::HttpServer answer, Kind kind = Kind::trusted);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "https://127.0.0.1:port/": the value for a server's setting.
    std::string address() const;
    /// Those that have arrived so far.
    std::vector<engine::HttpRequest> requests() const;

    /// While held, requests arrive but are not answered: a slow server, with no clock to race against.
    void hold();
    void release();

    /// An address where connections are refused.
    static std::string dead_address() { return "https://127.0.0.1:1/"; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace support
