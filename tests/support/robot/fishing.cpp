/*
 * Plays fishing trips by looking at the screen and using the pointer. The functions at the end
 * start a trip or hand over to `play_until`, a loop that takes one look at a time. Under water a
 * `Helm` steers the hook with a held finger; above it the finger is lifted and the control that
 * matters most is tapped. What differs between casting once, casting on and going home is the
 * condition at which the loop stops. The `FishingPlan` decides which fish are sought and which
 * offers are taken.
 */
#include "support/robot/fishing.h"

#include "foundation/data/game_data.h"
#include "support/ads.h"
#include "support/robot/screen.h"

namespace support::robot {
namespace {

using engine::Vec2;
using platform::Look;
using platform::Seen;

// Counted on the game's clock from the first look of `play_until`, whatever part of the trip is
// left.
constexpr double longest_trip = 1200;
// Also the longest that the helm holds one place before it looks again.
constexpr double idle_seconds = 0.4;
// A fish that arrives sooner than this is weighed in choosing the place, and no wait is planned on
// a shorter time.
constexpr double shortest_glance = 0.1;

// In world units.
constexpr float ascent_speed = 5;
// How far to each side of the middle of the picture a place is sought.
constexpr float reach = 4;
// Added around a fish on all sides, as its picture is compared with the hook's centre, a mere
// point.
constexpr float hook_margin = 0.5F;

/// From a picture's path, such as "Sprite/Sakana/Sakana_12_1"; 0 for anything but a fish.
int fish_id(const Seen& sprite) {
    // `atoi` stops at the first character that is no digit, so "12_1" after the prefix gives 12.
    constexpr std::string_view prefix = "Sprite/Sakana/Sakana_";
    return sprite.content.starts_with(prefix) ? std::atoi(sprite.content.c_str() + prefix.size()) : 0;
}

/// Steers the sinker from one look to the next.
class Helm {
public:
    Helm(TestGame& game, const FishingPlan& plan) : _game(game), _plan(plan) {}

    /// Moves to the best place, and waits for as long as that place stays the best.
    void steer(const Look& look, const Seen& hook) {
        // Screen y grows downwards, so `above` is positive for a fish that the hook has yet to
        // reach. With its centre 3 units above and `half` at 1, a fish arrives in (3 - 1) / 5 =
        // 0.4 seconds.
        std::vector<const Seen*> near;
        double calm = idle_seconds;
        for (const Seen& fish : look.sprites) {
            if (!path_ends_with(fish.path, "Sakana_Put_Manager/Sakana")) continue;
            const float above = (hook.centre.y - fish.centre.y) / _unit;
            const float half = fish.size.y / 2 / _unit + hook_margin;
            // The hook has already risen past this fish, margin included.
            if (above < -half) continue;
            const double arrival = (above - half) / ascent_speed;
            if (arrival < shortest_glance) near.push_back(&fish);
            // Looks again when the next fish is due. One that is already alongside has an arrival
            // below zero, which the floor of 0.1 seconds replaces.
            calm = std::min(calm, std::max(arrival, shortest_glance));
        }
        move_to({best_place(near, hook), hook.centre.y});
        _game.wait(calm - platform::Driver::frame_seconds);
    }

    // The exchange empties `_finger`, so a second call does nothing and the next `move_to` puts
    // the finger down anew.
    void let_go() {
        if (_finger) _game.driver().up(*std::exchange(_finger, std::nullopt));
    }

private:
    bool wants(const Seen& fish) const {
        return !_plan.catch_nothing &&
               (_plan.wanted.empty() || foundation::contains(_plan.wanted, fish_id(fish)));
    }

    // Tries 65 places, an eighth of a unit apart, and keeps the one of highest worth. On a tie the
    // leftmost stays, as a later place must be strictly better.
    float best_place(const std::vector<const Seen*>& near, const Seen& hook) const {
        float best = _middle;
        float best_worth = -1e9F;
        for (int step = -32; step <= 32; ++step) {
            const float x = _middle + static_cast<float>(step) / 32 * reach * _unit;
            // Breaks ties in favour of the nearest place. A move of 8 units costs 0.08, which
            // never outweighs a wanted fish at 1.
            float worth = -std::abs(x - hook.centre.x) / _unit / 100;
            for (const Seen* fish : near) {
                const float gap = std::abs(x - fish->centre.x);
                if (wants(*fish)) {
                    // Counts just the middle half of the fish, for a sure hit.
                    worth += gap < fish->size.x / 4 ? 1 : 0;
                } else {
                    // By degrees, so that a wall of fish is passed at its widest gap.
                    worth -= 10 * std::max(0.0F, (fish->size.x / 2 - gap) / _unit + hook_margin);
                }
            }
            if (worth > best_worth) std::tie(best, best_worth) = std::pair(x, worth);
        }
        return best;
    }

    // The first place puts the finger down; later ones drag it, until `let_go`.
    void move_to(Vec2 place) {
        _finger ? _game.driver().move(place) : _game.driver().down(place);
        _finger = place;
    }

    TestGame& _game;
    const FishingPlan& _plan;
    // Pixels to a world unit. This and `_middle` are read once, so a helm is good for one screen
    // size.
    float _unit = _game.platform().screen_size().x / engine::world_size.x;
    float _middle = _game.platform().picture_corner().x + _game.platform().screen_size().x / 2;
    std::optional<Vec2> _finger;
};

/// The control to press now, if any.
const Seen* next_press(const Look& look, const FishingPlan& plan) {
    // An offer that the plan does not accept falls through to the loop, which presses
    // `Massage/Btn_0` instead.
    if (const Seen* accept = find(look.controls, "Massage/Btn_1"); accept != nullptr && plan.accept_offers)
        return accept;
    // In order of precedence: the first name that is in view wins.
    for (const char* name : {"Btn_Tap", "Massage/Btn_0", "Btn_Ad_Close", "Result/Btn_Exit"}) {
        if (const Seen* control = find(look.controls, name)) return control;
    }
    return nullptr;
}

/// Presses what comes up and steers under water, until a look is `done`.
void play_until(TestGame& game, const FishingPlan& plan, const std::function<bool(const Look&)>& done) {
    Helm helm(game, plan);
    const double deadline = game.look().time + longest_trip;
    for (Look look = game.look(); look.time < deadline; look = game.look()) {
        // Steering needs a hook, no sky and no control in view. `done` is not asked in such a
        // look, so a trip cannot be ended in mid-ascent.
        const Seen* hook = find(look.sprites, "Hook");
        if (hook != nullptr && find(look.sprites, "Sky") == nullptr && look.controls.empty()) {
            helm.steer(look, *hook);
            continue;
        }
        // Comes before the return and before any tap, so that the finger is never still down when
        // another press begins.
        helm.let_go();
        if (done(look)) return;
        // An interruption that acted has changed the screen, so this look is dropped and a new one
        // taken.
        if (plan.interruption && plan.interruption(look)) continue;
        if (const Seen* control = next_press(look, plan)) game.driver().tap(control->centre);
        game.wait(idle_seconds);
    }
    throw std::runtime_error("the fishing trip does not end");
}

bool asks_or_ends(const Look& look) {
    return find(look.controls, "Massage/Btn_0") != nullptr ||
           find(look.controls, "Result/Btn_Exit") != nullptr;
}

// Ties a fish to its button through the list cell that both lie in. The pointer leads into `look`
// and is valid for as long as that is.
const Seen* pick_button_of(const Look& look, int fish) {
    for (const Seen& sprite : look.sprites) {
        if (fish_id(sprite) != fish) continue;
        if (const Seen* button = find(look.controls, cell_of(sprite) + "/Btn_OK")) return button;
    }
    return nullptr;
}

}  // namespace

// Turns left until that button is gone, then right `depth` times, so the depth at which the panel
// opened does not matter.
void choose_depth(TestGame& game, int depth) {
    game.wait_for_control("Btn_Turi");
    game.tap("Btn_Turi");
    while (game.has_control("Btn_L")) game.tap("Btn_L");
    for (int i = 0; i < depth; ++i) game.tap("Btn_R");
}

void depart(TestGame& game, int depth) {
    choose_depth(game, depth);
    game.tap("Btn_Start");
    if (game.has_control("Massage/Btn_1")) {
        game.tap("Massage/Btn_1");
        // Gives an ad time to come up before it is looked for.
        game.wait(idle_seconds);
        if (shows_video_ad(game)) close_ad(game);
    }
    game.wait_for_scene("G_Turi");
}

void depart_for(TestGame& game, int fish) {
    game.wait_for_control("Btn_Target_Fish");
    game.tap("Btn_Target_Fish");
    // Finds and taps in the same look, while the button's place still holds.
    scroll_until(game, [&](const Look& look) {
        const Seen* button = pick_button_of(look, fish);
        if (button != nullptr) game.driver().tap(button->centre);
        return button != nullptr;
    });
    game.tap("Btn_Start");
    close_ad(game);
    game.wait_for_scene("G_Turi");
}

void cast(TestGame& game, const FishingPlan& plan) {
    game.wait_for_control("Btn_Tap");
    // Tapped here and not in the loop, whose condition already holds while this button is in view.
    game.tap("Btn_Tap");
    play_until(game, plan, [](const Look& look) {
        return find(look.controls, "Btn_Tap") != nullptr || asks_or_ends(look);
    });
}

void cast_while_possible(TestGame& game, const FishingPlan& plan) {
    // The tap button is not among the stopping conditions, so `next_press` casts again each time
    // it shows.
    play_until(game, plan, asks_or_ends);
}

void fish_until_home(TestGame& game, const FishingPlan& plan) {
    play_until(game, plan, [](const Look& look) { return look.scene == "S_Serect"; });
    game.wait_for_scene("S_Serect");
    // The interstitial may come up a little after the scene, and would be missed without this
    // pause.
    game.wait(idle_seconds);
    if (shows_interstitial_ad(game)) close_ad(game);
}

}  // namespace support::robot
