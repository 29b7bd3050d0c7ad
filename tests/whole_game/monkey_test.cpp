// A seeded monkey abuses the game. For a longer spell than CI's, set MONKEY_ACTIONS and MONKEY_SEED.

#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "support/game.h"
#include "support/records.h"
#include "support/robot/stall.h"

namespace {

using engine::Vec2;
using platform::Seen;

/// The longest that the game goes on by itself: an ascent from the deepest water without a bite.
constexpr double longest_wait_for_a_control = 130;
// The first look at a list counts as 0, so the 301st equal look in a row reaches this.
constexpr int most_actions_in_vain = 300;

// An unset variable gives the fallback; a set one must start with a number, or std::stoi throws.
int from_environment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : fallback;
}

std::vector<std::string> paths_of(const std::vector<Seen>& controls) {
    std::vector<std::string> paths;
    for (const Seen& control : controls) paths.push_back(control.path);
    return paths;
}

/// Pure chance never earns a stamp or outlasts a day. So the monkey can cook a little, and has patient spells
/// in which it heads for the stall or the sea and neither gives up nor restarts.
class Monkey {
public:
    Monkey(support::TestGame& game, int seed) : _game(&game), _chance(seed) {}

    void act() {
        if (_game->run().ended()) _game->launch();
        // The mood is drawn anew once in 500 acts on average, and three draws in four come out
        // patient.
        if (roll(500) == 0) _patient = roll(4) != 0;
        _controls = _game->look().controls;
        // Runs before the choice is narrowed, so that complete lists are compared. A list thinned
        // at random would pass for a change.
        expect_to_get_on();
        if (_patient) narrow_the_choice();
        platform::Driver& driver = _game->driver();
        const int dice = roll(1000);
        // The bounds add up to 1000: 500 to 599 is a double tap, 600 to 719 a drag, and so on.
        // Outside G_Sushi or in an impatient spell, a roll below 100 falls through to the single
        // tap, which then has 50 chances in 100 instead of 40.
        if (dice < 100 && _patient && engine::scene_name() == "G_Sushi") {
            cook();
        } else if (dice < 500) {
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
            fill_in_the_form();
        } else if (dice < 985) {
            // One wait in twenty is a whole number from 0 to 29; the others are 0 to 99 sixtieths,
            // at most 1.65.
            _game->wait(roll(20) == 0 ? roll(30) : roll(100) / 60.0);
        } else if (dice < 990) {
            _game->platform().draw();
        } else {
            leave(roll(_patient ? 7 : 10));
        }
    }

private:
    // Gives 0 to sides - 1. There must be at least one side, which is why on_a_control asks for an
    // empty list first.
    int roll(int sides) { return static_cast<int>(_chance() % sides); }

    // From -16 to 303 across and -16 to 527 down, so up to 16 pixels beyond each edge of the 288
    // by 512 screen that the test sets.
    Vec2 anywhere() { return {static_cast<float>(roll(320) - 16), static_cast<float>(roll(544) - 16)}; }

    Vec2 on_a_control() {
        return _controls.empty() ? anywhere() : _controls[roll(static_cast<int>(_controls.size()))].centre;
    }

    /// Controls that do nothing are as bad as none.
    void expect_to_get_on() {
        const auto paths = paths_of(_controls);
        _actions_in_vain = paths == std::exchange(_last_paths, paths) ? _actions_in_vain + 1 : 0;
        if (_actions_in_vain < most_actions_in_vain) return;
        _game->wait_until([&] { return paths_of(_game->look().controls) != paths; }, "anything new to press",
                          longest_wait_for_a_control);
    }

    void narrow_the_choice() {
        const auto among = [](std::vector<std::string_view> names) {
            return [names](const Seen& control) {
                return std::ranges::any_of(
                    names, [&](auto name) { return support::path_ends_with(control.path, name); });
            };
        };
        // Only the monkey's own list is thinned. The buttons stay on the screen, where a tap from
        // anywhere() can still hit them.
        std::erase_if(_controls, among({"Readings/Btn_Exit", "Top/Btn_Exit", "Btn_Title"}));
        const auto leads_on = among({"Btn_Open", "Btn_Turi", "Btn_Start"});
        // Without the any_of, a look that has none of the three would lose all its controls.
        if (roll(4) == 0 && std::ranges::any_of(_controls, leads_on))
            std::erase_if(_controls, std::not_fn(leads_on));
    }

    void cook() {
        // The condition is asked before each move and tests the count before lowering it: 3, 2, 1,
        // then 0 stops it, so at most three moves are made.
        int moves = 3;
        support::robot::StallRobot(*_game).serve_until([&](const support::robot::StallView& view) {
            // After a lost release the cup may hang where the robot cannot reach it.
            const bool cup_astray = view.cups > 0 && !view.control("Otya_Move");
            return !view.open() || cup_astray || moves-- == 0;
        });
    }

    /// As an adult or a child; without the form, the keys go astray.
    void fill_in_the_form() {
        const char* number = roll(4) == 0 ? "110101201503074473" : "110101199003074477";
        for (const auto& [field, text] : {std::pair{"et_name", "张三"}, std::pair{"et_identify", number}}) {
            if (const auto control = _game->find_control(field)) _game->driver().tap(control->centre);
            _game->driver().type(text);
        }
    }

    void drag() {
        platform::Driver& driver = _game->driver();
        const Vec2 to = roll(2) == 0 ? anywhere() : on_a_control();
        driver.down(on_a_control());
        driver.move(to);
        driver.frames(roll(20));
        // Now and then the release is lost, as when the pointer leaves the window.
        if (roll(20) != 0) driver.up(to);
    }

    // Ways 0 to 6 go to the background and return, 7 goes there and is launched afresh, 8 presses
    // back, and 9 launches without going to the background. A patient monkey rolls only 0 to 6, so
    // here it neither presses back nor restarts.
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
    bool _patient = true;
    std::vector<Seen> _controls;
    std::vector<std::string> _last_paths;
    int _actions_in_vain = 0;
};

// The name ends up in the test's name, so GoogleTest needs it to be unique and made of letters,
// digits or underscores.
struct Start {
    const char* name;
    std::function<void(support::TestGame&)> begin;
};

class Abuse : public testing::TestWithParam<Start> {};

TEST_P(Abuse, NeverCrashesFaultsOrLeavesNothingToPress) {
    const int seed = from_environment("MONKEY_SEED", 1);
    support::TestGame game;
    // The options are set before begin, which launches or starts the game. The monkey gets the
    // same seed, so one number repeats both.
    game.options.seed = seed;
    game.options.screen.width = 288;
    game.options.screen.height = 512;
    GetParam().begin(game);
    Monkey monkey(game, seed);
    for (int action = 0, actions = from_environment("MONKEY_ACTIONS", 2000); action < actions; ++action) {
        monkey.act();
        // Faults are taken after each action, so that a failure names the action that it followed.
        // FAIL leaves the test at the first one.
        for (const auto& fault : engine::take_faults()) FAIL() << "action " << action << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Monkey, Abuse,
    testing::Values(Start{"NewGame", [](auto& game) { game.launch(); }},
                    Start{"Middling", [](auto& game) { game.start(support::middling_record()); }},
                    Start{"Complete", [](auto& game) { game.start(support::complete_record()); }},
                    Start{"LastDay",
                          [](auto& game) {
                              auto record = support::complete_record();
                              record.My_Stamp = 44;
                              record.My_Story = 10;
                              game.start(record);
                          }},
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
