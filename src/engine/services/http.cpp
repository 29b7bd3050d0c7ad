/*
 * Carries out web requests for callbacks and for routines. Both `fetch` and `Fetch` start in
 * `begin`, which gives an exchange that either holds its response at once or has a transfer to
 * poll. A routine waits on its own exchange, while callbacks wait in a list until
 * `deliver_responses` finds their exchange finished. The servers, callers and running exchanges
 * are kept per run.
 */
#include "engine/services/http.h"

#include <cctype>
#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/services/platform.h"

namespace engine {

struct Fetch::Exchange {
    std::unique_ptr<Transfer> transfer;
    std::optional<HttpResponse> response;

    // Once there is a response the transfer is not polled again. An exchange answered in `begin`
    // has no transfer at all, so the response must be looked at first.
    bool finished() {
        if (!response) response = transfer->poll();
        return response.has_value();
    }
};

namespace {

using Exchange = Fetch::Exchange;

struct Network {
    struct Caller {
        Ref<Tracked> owner;
        std::shared_ptr<Exchange> exchange;
        std::function<void(const HttpResponse&)> done;
    };
    std::vector<std::pair<std::string, HttpServer>> servers;
    // Weak, so that an exchange ends with its caller or its `Fetch`, and its transfer is dropped
    // with it.
    std::vector<std::weak_ptr<Exchange>> exchanges;
    std::vector<Caller> callers;
};

std::shared_ptr<Exchange> begin(const HttpRequest& request) {
    auto& network = per_run<Network>();
    auto exchange = std::make_shared<Exchange>();
    if (!platform().network_reachable()) {
        exchange->response = HttpResponse{HttpResponse::Outcome::error, 0, "", "there is no network"};
        return exchange;
    }
    // The first base registered that fits wins. This comes before the https check, so a served
    // address may have any scheme.
    for (const auto& [base, server] : network.servers) {
        if (!request.url.starts_with(base)) continue;
        exchange->response = server(request);
        return exchange;
    }
    // Anyone on the way could read or change what goes over anything else.
    if (!is_https(request.url)) {
        exchange->response =
            HttpResponse{HttpResponse::Outcome::error, 0, "", "only https addresses are reached"};
        return exchange;
    }
    exchange->transfer = platform().send(request);
    network.exchanges.emplace_back(exchange);
    return exchange;
}

}  // namespace

bool is_https(std::string_view url) {
    return utf8::ascii_lower(std::string(url.substr(0, 8))) == "https://";
}

void fetch(Ref<Tracked> owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
    auto exchange = begin(request);
    per_run<Network>().callers.push_back({std::move(owner), std::move(exchange), std::move(done)});
}

Fetch::Fetch(const HttpRequest& request) : _exchange(begin(request)) {}

void Fetch::await_suspend(Routine::Handle routine) const {
    Routine::suspend(routine, {Wait::Kind::real_time, 0, [this] { return _exchange->finished(); }});
}

HttpResponse Fetch::await_resume() const {
    // Moves the response out, so it can be taken only once.
    return std::move(*_exchange->response);
}

void serve(std::string base, HttpServer server) {
    per_run<Network>().servers.emplace_back(std::move(base), std::move(server));
}

void detail::deliver_responses() {
    auto& network = per_run<Network>();
    std::erase_if(network.exchanges, [](const auto& exchange) { return exchange.expired(); });
    // The list is taken out first, since a callback may call `fetch` and add to it. Such a new
    // caller waits for the next delivery, as do the unfinished ones put back below.
    for (auto& caller : std::exchange(network.callers, {})) {
        // Leaving the caller out of the new list also lets go of its exchange.
        if (!caller.owner) continue;
        if (caller.exchange->finished()) {
            guarded([&] { caller.done(*caller.exchange->response); });
        } else {
            network.callers.push_back(std::move(caller));
        }
    }
}

bool detail::requests_in_flight() {
    bool any = false;
    for (const auto& weak : per_run<Network>().exchanges) {
        // Does not stop at the first one found: asking `finished` is what polls each transfer.
        if (const auto exchange = weak.lock(); exchange && !exchange->finished()) any = true;
    }
    return any;
}

std::string url_escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes outside ASCII are escaped one by one, whatever the locale calls a letter: `é` in
        // UTF-8 becomes `%C3%A9`.
        const bool plain =
            (byte < 0x80 && std::isalnum(byte) != 0) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string url_unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters must be hexadecimal digits, else the percent sign stays as it is, as in
        // `100%` or `%zz`. A decoded byte is not looked at again, so `%2B` gives a plus and not a
        // blank.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace engine
