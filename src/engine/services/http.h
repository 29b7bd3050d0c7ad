#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

struct HttpRequest {
    std::string url;                    ///< https, unless a server of `serve` answers it. Never cached.
    std::optional<std::string> form{};  ///< With a URL-encoded form the request is a POST, else a GET.
    float connect_timeout = 10;         ///< Seconds.
    float timeout = 10;                 ///< Seconds for the whole exchange.
    size_t most_bytes = 4U << 20;       ///< A longer reply is an error.
};

struct HttpResponse {
    enum class Outcome { answered, error, connect_timed_out, timed_out };

    Outcome outcome = Outcome::answered;
    int status = 200;  ///< 0 when the server did not answer.
    std::string body{};
    std::string error{};  ///< Why it did not.

    bool ok() const { return outcome == Outcome::answered && status >= 200 && status < 300; }
};

/// Whether an address is reached over TLS: its scheme is https, in any case.
bool is_https(std::string_view url);

/// Calls `done` on a later frame, unless the owner is gone by then.
void fetch(Ref<Tracked> owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done);

/// For routines: `HttpResponse reply = co_await engine::Fetch(request);`. Give the request a name first: g++
/// 12 destroys a braced temporary inside a `co_await` expression twice.
class [[nodiscard]] Fetch : public std::suspend_always {
public:
    explicit Fetch(const HttpRequest& request);
    void await_suspend(Routine::Handle routine) const;
    HttpResponse await_resume() const;

    struct Exchange;

private:
    std::shared_ptr<Exchange> _exchange;
};

/// Has requests whose address begins with `base` answered by a function, with no port opened.
using HttpServer = std::function<HttpResponse(const HttpRequest&)>;
void serve(std::string base, HttpServer server);

/// Percent-encodes everything but letters, digits and `-._~`; and undoes that, reading `+` as a blank.
std::string url_escape(std::string_view text);
std::string url_unescape(std::string_view text);

namespace detail {
void deliver_responses();
/// Moves the transfers on without delivering anything. Answers whether any is still on its way.
bool requests_in_flight();
}  // namespace detail

}  // namespace engine
