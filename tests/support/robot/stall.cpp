/*
 * Runs the sushi stall through a single loop, `run_until`, which takes a view, checks whether it
 * is the one awaited, and otherwise makes one move or waits. While the stall is open a move means
 * stocking up, collecting bills and serving one item; while it is covered, the `on_covered`
 * handler may act instead. The closing functions use the same loop to get through overtime,
 * result, bonus and ads. Places come from the current view, so a new one is taken after each
 * serving.
 */
#include "support/robot/stall.h"

#include <stdexcept>

#include "foundation/data/game_data.h"
#include "support/ads.h"

namespace support::robot {
namespace {

using foundation::contains;
using foundation::Game_Data;

// Waited after the last tap of `make`, so that the sushi is in place before it is carried.
constexpr double longest_flight = 0.6;
constexpr double drop_delay = 0.15;
constexpr double idle_seconds = 0.25;
constexpr double longest_day = 900;
// Below this number of cups or portions, more is made.
constexpr int full_stock = 3;

constexpr const char* collect_bonus = "Bonus/Panel/Btn_Exit";
constexpr const char* close_interstitial = "Interstitial_Ad/Btn_Ad_Close";

bool shows_result(const StallView& view) {
    return view.control("Result/Panel/Btn_End").has_value();
}

bool offers_overtime(const StallView& view) {
    return view.control("Zangyou/Panel/Btn_End").has_value();
}

bool has_left(const StallView& view) {
    return view.look.scene != "G_Sushi";
}

}  // namespace

void StallRobot::play_until_result(bool work_overtime) {
    if (serve_until_closed() == Closing::result) return;
    _game->tap(work_overtime ? "Btn_AD" : "Btn_End");
    if (work_overtime) watch_ad(*_game);
    // Plays the overtime if it was accepted, and otherwise just waits for the result.
    serve_until_closed();
}

void StallRobot::confirm_result() {
    tap(wait_until(shows_result), "Btn_End");
    const auto asks_something = [](const StallView& seen) {
        return has_left(seen) || seen.control(collect_bonus) || seen.control(close_interstitial);
    };
    // Bonus and interstitial may come in either order or not at all, so each is dealt with as it
    // appears until the scene has changed.
    for (StallView seen = wait_until(asks_something); !has_left(seen); seen = wait_until(asks_something)) {
        if (seen.control(collect_bonus)) {
            tap(seen, collect_bonus);
        } else {
            ++_interstitials_closed;
            close_ad(*_game);
        }
    }
    // The next scene may be one of several, so the wait is for whichever is now shown.
    _game->wait_for_scene(_game->look().scene);
}

StallRobot::Closing StallRobot::serve_until_closed() {
    const StallView last =
        run_until([](const StallView& seen) { return shows_result(seen) || offers_overtime(seen); }, true);
    return shows_result(last) ? Closing::result : Closing::overtime_offer;
}

void StallRobot::serve_until(const std::function<bool(const StallView&)>& done) {
    run_until(done, true);
}

StallView StallRobot::wait_until(const std::function<bool(const StallView&)>& done) {
    return run_until(done, false);
}

// `done` is tested before any move, so the awaited screen is returned untouched. With `working`
// false an open stall is left alone.
StallView StallRobot::run_until(const std::function<bool(const StallView&)>& done, bool working) {
    std::optional<double> give_up_at;
    for (;;) {
        StallView seen = view();
        if (done(seen)) return seen;
        // The limit runs from the first look that was not the awaited one.
        if (!give_up_at) give_up_at = seen.look.time + longest_day;
        if (seen.look.time > *give_up_at) _game->give_up("the stall does not move on");
        const bool acted = seen.open() ? working && make_a_move(seen) : on_covered && on_covered(seen.look);
        // After a move the next look follows at once; the pause is for when there was nothing to
        // do.
        if (!acted) _game->wait(idle_seconds);
    }
}

bool StallRobot::make_a_move(const StallView& view) {
    if (view.guided) return follow_finger(view);
    if (view.control("Nigiri")) {
        // Left over from a customer who went before it was served.
        tap(view, "Tap_Gomibako");
        // Reports no move, so that `run_until` pauses before it looks again.
        return false;
    }
    keep_stocked(view);
    for (const engine::Vec2 bill : view.bills) _game->driver().tap(bill);
    // Stops at the first order that could be served, as the stock in this view is out of date
    // after that.
    return std::ranges::any_of(view.orders, [&](const auto& order) { return serve_one(view, order); });
}

// In a lesson there is no choice of order: whatever is ready goes to the first customer. With
// nothing ready it answers false, and the loop waits.
bool StallRobot::follow_finger(const StallView& view) {
    const bool sushi_is_made = view.control("Nigiri").has_value();
    if (view.orders.empty() || (!sushi_is_made && view.cups == 0)) return false;
    sushi_is_made ? carry_sushi(view, view.orders[0].seat) : carry_tea(view, view.orders[0].seat);
    return true;
}

// `brewing` and `grating` keep a refill from being started twice. The wasabi is looked for first,
// since `tap` throws when a control is missing.
void StallRobot::keep_stocked(const StallView& view) {
    if (view.cups < full_stock && !view.brewing) tap(view, "Tap_Yakan");
    if (view.wasabi_portions < full_stock && !view.grating && view.control("Tap_Wasabi"))
        tap(view, "Tap_Wasabi");
}

// Serves the first item that the stock allows. If tea and a sushi are wanted and there is no cup,
// the tea is passed over and the sushi made. False means that the whole order has to wait.
bool StallRobot::serve_one(const StallView& view, const StallView::Order& order) {
    for (const int item : order.wanted) {
        if (item == StallView::tea) {
            if (view.cups == 0) continue;
            carry_tea(view, order.seat);
        } else {
            if (order.wasabi && view.wasabi_portions == 0) continue;
            make(view, item, order.wasabi);
            carry_sushi(view, order.seat);
        }
        return true;
    }
    return false;
}

// The order of taps matters: `Tap_Nori` comes before the plate for `Sushi_Gunkan` and after it for
// `Sushi_Obi`. The sushi must be on a plate in this view, or `at` throws.
void StallRobot::make(const StallView& view, int sushi, bool wasabi) {
    tap(view, "Tap_Ohitu");
    if (wasabi) tap(view, "Tap_Wasabi");
    if (contains(Game_Data::Sushi_Gunkan, sushi)) tap(view, "Tap_Nori");
    _game->driver().tap(view.plates.at(sushi));
    if (contains(Game_Data::Sushi_Obi, sushi)) tap(view, "Tap_Nori");
    _game->wait(longest_flight);
}

// Needs a cup that is ready, which both callers check through `view.cups`.
void StallRobot::carry_tea(const StallView& view, int seat) {
    carry(view.control("Otya_Move").value(), view.boards.at(seat));
}

void StallRobot::carry(engine::Vec2 from, engine::Vec2 to) {
    _game->driver().down(from);
    _game->driver().move(to);
    _game->driver().up(to);
    _game->wait(drop_delay);
}

// Uses the place seen in `view` and takes no new look, so the view must still be current.
void StallRobot::tap(const StallView& view, std::string_view control) {
    const auto place = view.control(control);
    if (!place) throw std::runtime_error("the robot cannot reach " + std::string(control));
    _game->driver().tap(*place);
}

}  // namespace support::robot
