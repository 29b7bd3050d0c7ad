#include "fixture.h"

#include <set>

#include "engine/core/scene.h"
#include "engine/draw/layers.h"
#include "engine/services/crypto.h"
#include "engine/services/device.h"
#include "platform/stand_in/anti_addiction_server.h"
#include "support/records.h"

namespace com::tarvok::nbaddiction {

std::string number_born(const std::string& date) {
    const std::string digits = "890000" + date + "001";
    // Each step adds a digit and doubles, modulo 11, and the last character brings sum plus check
    // to 1. For 19900307 the sum ends at 2, so (12 - 2) % 11 is 10, which picks X.
    int sum = 0;
    for (const char digit : digits) sum = (sum + digit - '0') * 2 % 11;
    return digits + "0123456789X"[(12 - sum) % 11];
}

engine::HttpResponse reply_of(const std::string& json) {
    return {.body = engine::base64_encode(json)};
}

std::string json_in(const engine::HttpRequest& request) {
    constexpr std::string_view field = "params=";
    EXPECT_TRUE(request.form.value().starts_with(field));
    return engine::base64_decode(engine::url_unescape(request.form->substr(field.size()))).value();
}

std::string unscrambled(std::string bytes) {
    // XOR undoes itself, so one pass serves both ways; the codeword of 32 characters starts over
    // at byte 32.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ codeword[i % codeword.size()]);
    return bytes;
}

InChina::InChina()
    : server([this](const engine::HttpRequest& request) {
          // The lock keeps answer_with from swapping the reply while it is copied. Both members
          // are declared before the server, so they outlive it.
          const std::scoped_lock lock(_mutex);
          return _canned ? *_canned : platform::stand_in::answer_as_anti_addiction_server(request);
      }) {
    game.options.locale = "zh_CN";
    game.options.settings["anti_addiction_server"] = server.address();
    game.options.settings["anti_addiction_codeword"] = codeword;
    game.folder.write("SaveData", support::beginner_record().to_json());
}

void InChina::answer_with(std::optional<engine::HttpResponse> response) {
    const std::scoped_lock lock(_mutex);
    _canned = std::move(response);
}

void InChina::set_clock(const std::string& time) {
    game.kill();
    // The offset pins the text to China's time, whatever zone the machine is in.
    game.options.screen.now = platform::parse_moment(time + "+08:00");
}

void InChina::start() {
    game.launch();
    game.wait_until([] { return static_cast<bool>(engine::find_by_name("AAKLifecycle")); }, "the kit");
    game.wait(0.5);
}

void InChina::press(std::string_view control) {
    game.driver().tap(game.wait_for_control(control, 1).centre);
    game.wait(0.5);
}

void InChina::submit(const std::string& typed_name, const std::string& number) {
    game.tap("et_name");
    game.driver().type(typed_name);
    game.tap("et_identify");
    game.driver().type(number);
    game.tap("bt_sumbit");
}

void InChina::register_as(const std::string& number) {
    start();
    press("bt_tip_confirm");
    submit(name, number);
    game.wait(0.5);
}

std::string InChina::notice() const {
    return engine::find_by_name("tv_content") ? game.text_of("tv_content/Content/Text") : "";
}

std::vector<std::string> InChina::readable_under(std::string_view picture, std::string_view own) const {
    const platform::Look look = game.look();
    const auto cover = std::ranges::find_if(look.sprites, [&](const platform::Seen& seen) {
        return support::path_ends_with(seen.path, picture);
    });
    // An empty list would read as "nothing is covered", so a missing picture must not end in one.
    if (cover == look.sprites.end()) game.give_up(std::string(picture) + " to be shown");
    // What is drawn over the picture is not under it.
    std::set<std::string> drawn_before;
    for (const engine::Layer& layer : engine::layers()) {
        if (layer.object->path() == cover->path) break;
        drawn_before.insert(layer.object->path());
    }
    std::vector<std::string> under;
    for (const auto* seen_things : {&look.texts, &look.controls}) {
        for (const platform::Seen& seen : *seen_things) {
            if (!drawn_before.contains(seen.path)) continue;
            const engine::Vec2 apart = seen.centre - cover->centre;
            // Boxes overlap when their centres are closer than half their summed sizes on both
            // axes. Widths of 100 and 60 reach 80, so at 80 apart they only touch.
            const engine::Vec2 reach = (seen.size + cover->size) / 2;
            const bool overlaps = std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
            const bool everywhere =
                seen.size.x >= engine::screen_size().x && seen.size.y >= engine::screen_size().y;
            if (overlaps && !everywhere && !seen.path.starts_with(own))
                under.push_back(seen.path + " " + seen.content);
        }
    }
    return under;
}

bool InChina::game_takes_taps() const {
    return std::ranges::any_of(game.look().controls,
                               [](const auto& control) { return !control.path.starts_with("AAKCanvas"); });
}

}  // namespace com::tarvok::nbaddiction
