// A seeded monkey abuses the game. For a longer spell than CI's, set MONKEY_ACTIONS and MONKEY_SEED.

#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using engine::Vec2;

/// The longest that the game goes on by itself: an ascent from the deepest water without a bite.
constexpr double longest_wait_for_a_control = 130;

int from_environment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : fallback;
}

class Monkey {
public:
    Monkey(support::TestGame& game, int seed) : _game(&game), _chance(seed) {}

    void act() {
        if (_game->run().ended()) _game->launch();
        _controls = _game->look().controls;
        if (_controls.empty() && roll(4) == 0) {
            _game->wait_until([&] { return _game->run().ended() || !_game->look().controls.empty(); },
                              "something to press", longest_wait_for_a_control);
        }
        platform::Driver& driver = _game->driver();
        const int dice = roll(1000);
        if (dice < 500) {
            driver.tap(on_a_control());
        } else if (dice < 600) {
            const Vec2 place = on_a_control();
            driver.tap(place);
            driver.tap(place);
        } else if (dice < 720) {
            drag();
        } else if (dice < 760) {
            driver.tap(anywhere());
        } else if (dice < 780) {
            driver.wheel(anywhere(), static_cast<float>(roll(21) - 10));
        } else if (dice < 790) {
            driver.type(roll(2) == 0 ? "张三" : "110101199003074477");
        } else if (dice < 985) {
            _game->wait(roll(20) == 0 ? roll(30) : roll(100) / 60.0);
        } else if (dice < 990) {
            _game->platform().draw();
        } else {
            leave(dice - 990);
        }
    }

private:
    int roll(int sides) { return static_cast<int>(_chance() % sides); }

    Vec2 anywhere() { return {static_cast<float>(roll(320) - 16), static_cast<float>(roll(544) - 16)}; }

    Vec2 on_a_control() {
        return _controls.empty() ? anywhere() : _controls[roll(static_cast<int>(_controls.size()))].centre;
    }

    void drag() {
        platform::Driver& driver = _game->driver();
        const Vec2 to = anywhere();
        driver.down(on_a_control());
        driver.move(to);
        driver.frames(roll(20));
        // Now and then the release is lost, as when the pointer leaves the window.
        if (roll(20) != 0) driver.up(to);
    }

    void leave(int way) {
        if (way <= 7) {
            _game->run().to_background();
            _game->wait(roll(10) == 0 ? 30'000 : roll(60));
        }
        if (way <= 6) {
            _game->run().to_foreground();
        } else if (way == 8) {
            _game->driver().back();
        } else {
            _game->launch();
        }
    }

    support::TestGame* _game;
    std::mt19937 _chance;
    std::vector<platform::Seen> _controls;
};

struct Start {
    const char* name;
    std::function<void(support::TestGame&)> begin;
};

class Abuse : public testing::TestWithParam<Start> {};

TEST_P(Abuse, NeverCrashesFaultsOrLeavesNothingToPress) {
    const int seed = from_environment("MONKEY_SEED", 1);
    support::TestGame game;
    game.options.seed = seed;
    game.options.screen.width = 288;
    game.options.screen.height = 512;
    GetParam().begin(game);
    Monkey monkey(game, seed);
    for (int action = 0, actions = from_environment("MONKEY_ACTIONS", 2000); action < actions; ++action) {
        monkey.act();
        for (const auto& fault : engine::take_faults()) FAIL() << "action " << action << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Monkey, Abuse,
    testing::Values(Start{"NewGame", [](auto& game) { game.launch(); }},
                    Start{"Middling", [](auto& game) { game.start(support::middling_record()); }},
                    Start{"Complete", [](auto& game) { game.start(support::complete_record()); }},
                    Start{"InChina",
                          [](auto& game) {
                              game.options.locale = "zh_CN";
                              game.start(support::middling_record());
                          }},
                    Start{"OtherEdition",
                          [](auto& game) {
                              game.options.overrides = {.edition = false, .language = 1};
                              game.start(support::middling_record());
                          }}),
    [](const auto& tested) { return tested.param.name; });

}  // namespace
