#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/game.h"
#include "support/loopback_server.h"

namespace com::tarvok::nbaddiction {

/// A well-formed identity number, in a region that does not exist, of somebody born on a date such as
/// "20100131".
std::string number_born(const std::string& date);

/// A server's reply that carries this text.
engine::HttpResponse reply_of(const std::string& json);
/// The JSON text that a request carries.
std::string json_in(const engine::HttpRequest& request);

/// The codeword of the games below, and a store's ASCII text as it is before or after scrambling with it.
inline constexpr std::string_view codeword = "0123456789ABCDEFFEDCBA9876543210";
std::string unscrambled(std::string bytes);

/// The game in mainland China, at 20:30 on Friday 2 January 2026, with the stand-in behind a real HTTP
/// server.
class InChina : public testing::Test {
protected:
    InChina();

    static constexpr const char* name = "测试·玩家";
    const std::string adult = number_born("19900307");
    const std::string minor = number_born("20130601");

    /// From now on the server answers this, or as the stand-in again.
    void answer_with(std::optional<engine::HttpResponse> response);
    /// A local time such as "2026-01-02T20:30:00", for the next launch.
    void set_clock(const std::string& time);

    /// Starts the game, or starts it again, and stands just after the kit's first step.
    void start();
    /// Taps a control once it takes taps, and lets what follows fade in.
    void press(std::string_view control);
    /// Fills the open form in and submits it, without waiting for the answer.
    void submit(const std::string& typed_name, const std::string& number);
    /// From the first start to whatever follows the registration.
    void register_as(const std::string& number);

    /// The open notice's text; empty when there is none.
    std::string notice() const;
    /// The texts and controls that lie under the picture, drawn before it, apart from those whose path begins
    /// with `own` and a tap anywhere on the screen.
    std::vector<std::string> readable_under(std::string_view picture, std::string_view own) const;
    bool game_takes_taps() const;

private:
    std::mutex _mutex;
    std::optional<engine::HttpResponse> _canned;

protected:
    support::TestGame game;
    support::LoopbackServer server;
};

}  // namespace com::tarvok::nbaddiction
