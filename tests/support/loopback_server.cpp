/*
 * Runs an httplib server on a background thread and turns each request into a call of the test's
 * answer function. State holds what the threads share: handle() records a request under the mutex,
 * waits while the server is held, then sends, breaks off or withholds the reply. hold(), release()
 * and the destructor change a flag and wake the waiting handlers through the condition variable.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "support/certificate.h"

namespace support {

struct LoopbackServer::State {
    engine::HttpServer answer;
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<engine::HttpRequest> requests;
    bool held = false;
    bool closing = false;

    // Takes a pointer to member so that it serves both flags. The change is made under the mutex,
    // or a handler about to sleep could miss the wake-up.
    void set(bool State::*flag, bool value) {
        const std::scoped_lock lock(mutex);
        this->*flag = value;
        changed.notify_all();
    }

    void handle(const httplib::Request& in, httplib::Response& out) {
        using enum engine::HttpResponse::Outcome;
        engine::HttpRequest request{.url = origin + in.target};
        if (in.method == "POST") request.form = in.body;

        std::unique_lock lock(mutex);
        // Recorded before the wait, so requests() already shows a request that is being held.
        requests.push_back(request);
        // Sleeping releases the mutex, so further requests can arrive and be recorded meanwhile.
        changed.wait(lock, [&] { return !held || closing; });
        if (closing) return;

        // Called with the mutex held, which keeps it to one request at a time. The function must
        // therefore not call requests(), hold() or release() on this server, as the mutex is not
        // recursive.
        const engine::HttpResponse response = answer(request);
        if (response.outcome == answered) {
            out.status = response.status;
            out.set_content(response.body, "application/octet-stream");
        } else if (response.outcome == error) {
            // Promises one byte and then fails to provide it, so the client sees the reply break
            // off after its headers.
            out.set_content_provider(1, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        } else {
            // Sleeps until the server closes, leaving the client to its own timeout; the mutex is
            // free meanwhile, so other requests are still served.
            changed.wait(lock, [&] { return closing; });
        }
    }
};

LoopbackServer::LoopbackServer(engine::HttpServer answer, Kind kind) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.answer = std::move(answer);
    if (kind == Kind::plain) {
        state.server = std::make_unique<httplib::Server>();
    } else {
        const Certificate& certificate =
            kind == Kind::trusted ? Certificate::trusted() : Certificate::untrusted();
        state.server = std::make_unique<httplib::SSLServer>(certificate.x509(), certificate.key());
    }
    const auto handler = [&state](const httplib::Request& in, httplib::Response& out) {
        state.handle(in, out);
    };
    // One request per connection, so no idle connection keeps a worker thread busy.
    state.server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);

    const int port = state.server->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("cannot open a port on loopback");
    // Set before the listener starts, because handlers read it without taking the lock.
    state.origin = (kind == Kind::plain ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    state.listener = std::thread([&state] { state.server->listen_after_bind(); });
    // A server that is not yet running would not hear `stop`.
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Has to come before the join: stopping does not wake handlers asleep on the condition
    // variable, and the listener thread waits for them to finish.
    _state->set(&State::closing, true);
    _state->server->stop();
    _state->listener.join();
}

std::string LoopbackServer::address() const {
    return _state->origin + "/";
}

std::vector<engine::HttpRequest> LoopbackServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

void LoopbackServer::hold() {
    _state->set(&State::held, true);
}

void LoopbackServer::release() {
    _state->set(&State::held, false);
}

}  // namespace support
