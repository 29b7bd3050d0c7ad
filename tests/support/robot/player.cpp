/*
 * Plays the whole game as a loop of look, response and pause. `respond_to` picks one action by
 * what is in view, and passes longer stretches to the stall robot, the fishing functions and the
 * home screen errands. Along the way a ledger records the money seen to come and go, and on the
 * home screen it must agree with the counter before the next errand is chosen. State that a single
 * look cannot show, such as the trips made today or a story still to be seen, is kept in the
 * `Player`.
 */
#include "support/robot/player.h"

#include <fmt/format.h>

#include "foundation/data/game_data.h"
#include "support/ads.h"
#include "support/robot/fishing.h"
#include "support/robot/home.h"
#include "support/robot/screen.h"
#include "support/robot/stall.h"
#include "support/robot/tutorial.h"

namespace support::robot {
namespace {

using foundation::Game_Data;
using platform::Look;
using platform::Seen;
using Item = Ledger::Item;

constexpr double glance_seconds = 0.5;
// A little more than the second that the money counter takes to follow a change.
constexpr double counting_seconds = 1.1;
/// Longer than this without a new stamp, the player is stuck or the game is a grind.
constexpr double longest_stamp_seconds = 30 * 60;

constexpr const char* home_scene = "S_Serect";
constexpr const char* open_button = "Buttons/Btn_Open";
constexpr const char* fare = "Departure/Panel/Window/Text_Money";

/// What is pressed whenever it comes up, just to get on.
constexpr std::array ways_on{"Video_Ad/Btn_Ad_Back",
                             "Interstitial_Ad/Btn_Ad_Close",
                             "Massage/Btn_0",
                             "Serect/Btn_Put_0",
                             "Tark/Btn_Put",
                             "Btn_Enter",
                             "Result/Btn_Exit",
                             "Panel/Btn_Exit",
                             "Btn_Start"};

// Compares places, not names: the lesson's hole has its own control, and its centre must lie
// within the picture of the button.
bool lesson_points_at(const Look& look, std::string_view button) {
    const Seen* hole = find(look.controls, "Btn_Hit");
    const Seen* face = find(look.sprites, button);
    return hole != nullptr && face != nullptr &&
           engine::Rect::around(face->centre, face->size).contains(hole->centre);
}

/// Takes one look at a time, and does what that screen calls for.
class Player {
public:
    // The stall and the fishing loops run for long without returning to `respond_to`, so both are
    // given the same handler for lessons that come up meanwhile. It holds the game by reference,
    // and the game must outlive the player.
    Player(TestGame& game, Habits habits) : _game(game), _habits(habits) {
        _cook.on_covered =
            _fishing.interruption = [&game](const Look& look) { return follow_tutorial(game, look); };
    }

    Playthrough play() {
        while (!_finished) {
            const Look look = _game.look();
            if (!has_seen(look.scene)) _diary.scenes.push_back(look.scene);
            _diary.game_seconds = look.time;
            // Measured from the last stamp, or from time 0 before the first one.
            if (look.time > _last_stamp_time + longest_stamp_seconds)
                _game.give_up(fmt::format("the player gets no further than stamp {}", _diary.stamps));
            respond_to(look);
            _game.wait(glance_seconds);
        }
        // Moves the diary out, so a player can play just once.
        return std::move(_diary);
    }

private:
    // The order is the logic, as several of these controls can be in view together. Lessons come
    // first, and the plain ways on are tried when nothing more particular applies. If nothing
    // matches, nothing is pressed and `play` looks again.
    void respond_to(const Look& look) {
        const auto offers = [&](std::string_view name) { return find(look.controls, name) != nullptr; };
        if (offers("Btn_Setumei") || offers("Btn_Hit")) return take_lesson(look);
        if (offers(open_button)) return stay_at_home();
        if (offers("Tap_Ohitu")) return static_cast<void>(_cook.serve_until_closed());
        if (offers("Zangyou/Panel/Btn_End")) return _game.tap(_habits.watches_ads ? "Btn_AD" : "Btn_End");
        // One who watches ads takes this before the takings are entered, so the sum is read in a
        // later look, when this button is gone.
        if (offers("Result/Panel/Btn_AD") && _habits.watches_ads) return _game.tap("Btn_AD");
        if (offers("Result/Panel/Btn_End")) return collect_takings(look);
        if (offers("Bonus/Panel/Btn_Exit")) return collect_bonus(look);
        // Returns when an offer or the result comes up. The offer is then answered below,
        // according to the habits.
        if (offers("Btn_Tap")) return cast_while_possible(_game, _fishing);
        if (offers("Massage/Btn_1") && _habits.watches_ads) return _game.tap("Massage/Btn_1");
        const auto* const way_on = std::ranges::find_if(ways_on, offers);
        if (way_on != ways_on.end()) _game.driver().tap(find(look.controls, *way_on)->centre);
    }

    void take_lesson(const Look& look) {
        // Before the lesson is followed, as its press may spend the money that is to be noted.
        if (look.scene == home_scene) note_lesson_money();
        follow_tutorial(_game, look);
    }

    /// The cat names no sum when she gives one, so a gift is read off the counter.
    void note_lesson_money() {
        _game.wait(counting_seconds);
        const Look look = _game.look();
        Ledger& ledger = _diary.ledger;
        // With 300 in the ledger and 1,300 on the counter, the gift is 1,000. It has to be worked
        // out before the payments below are entered: they have not left the counter yet, and would
        // pass for part of the gift.
        if (const int gift = read_purse(look) - ledger.balance(); gift != 0) ledger.receive(Item::gift, gift);
        if (lesson_points_at(look, "Departure/Panel/Btn_Start"))
            ledger.pay(Item::trip, read_amount(look, fare));
        if (lesson_points_at(look, "Lv_Yatai/Btn_LvUp"))
            ledger.pay(Item::stall_level, read_level_price(look));
        if (lesson_points_at(look, "Lv_Hune/Btn_LvUp")) ledger.pay(Item::boat_level, read_level_price(look));
    }

    // Called once a day, as the tap at the end leaves the result. The stamp is counted here,
    // before `collect_bonus` uses the count to find the day.
    void collect_takings(const Look& look) {
        _diary.ledger.receive(Item::takings, read_amount(look, "Uriage/Text"));
        if (find(look.sprites, "Result/Panel/Stamp") != nullptr) {
            ++_diary.stamps;
            _last_stamp_time = look.time;
        }
        _trips_today = 0;
        // True when the ending had been seen before this day closed, which makes it the extra day
        // after the credits.
        _played_after_credits = has_seen("S_Ending");
        _game.tap("Btn_End");
    }

    void collect_bonus(const Look& look) {
        _diary.ledger.receive(Item::bonus, read_amount(look, "Amount/Text"));
        // A stamp that pays a bonus unlocks its story, if it has one, without playing it.
        _unseen_story = Game_Data::day(_diary.stamps).story;
        _game.tap("Bonus/Panel/Btn_Exit");
    }

    void stay_at_home() {
        _game.wait(counting_seconds);
        const Look look = _game.look();
        // Something may have covered the home screen during the wait. The next look deals with it.
        if (find(look.controls, open_button) == nullptr) return;
        const int money = read_purse(look);
        // Any sum that was missed or misread shows up here, before another errand can blur where
        // it came from.
        if (money != _diary.ledger.balance())
            _game.give_up(
                fmt::format("the ledger says {}, and the screen {}", _diary.ledger.balance(), money));

        if (_played_after_credits) {
            _finished = true;
        } else if (_unseen_story >= 0) {
            // Reset to -1 in the same step, so that the story is replayed once.
            replay_story(_game, std::exchange(_unseen_story, -1));
        } else if (_habits.watches_ads && find(look.controls, "Btn_Setumei_set") != nullptr) {
            _diary.ledger.receive(Item::odd_job, do_odd_job(_game));
        } else {
            // The type of the errand selects the overload of `run`.
            std::visit([this](const auto& errand) { run(errand); }, next_errand(take_stock(money)));
        }
    }

    // Levels are the number of purchases in the ledger, so two stall levels bought give 2 and none
    // gives 0. Reading the pantry opens and closes the menu, so this acts on the game and needs
    // the home screen clear.
    Standing take_stock(int money) {
        return {.money = money,
                .stamps = _diary.stamps,
                .stall_level = _diary.ledger.count(Item::stall_level),
                .boat_level = _diary.ledger.count(Item::boat_level),
                .trips_today = _trips_today,
                .pantry = read_pantry(_game)};
    }

    void run(const OpenStall& day) { open_stall(_game, day.menu); }
    void run(ImproveSushi errand) {
        _diary.ledger.pay(Item::sushi_level, improve_sushi(_game, errand.sushi));
    }
    void run(ImproveStall /*errand*/) { _diary.ledger.pay(Item::stall_level, improve_stall(_game)); }
    void run(ImproveBoat /*errand*/) { _diary.ledger.pay(Item::boat_level, improve_boat(_game)); }

    // Only sets out. The casting is done from `respond_to` in later looks, which is why the wanted
    // fish are stored in `_fishing`.
    void run(const GoFishing& trip) {
        _fishing.wanted = trip.wanted;
        ++_trips_today;
        choose_depth(_game, trip.depth);
        // Read once the depth is set and before the start button takes the panel away.
        const int price = read_amount(_game.look(), fare);
        _game.tap("Btn_Start");
        // One who cannot pay is offered a trip for a video, and has no other way to fish.
        const bool free = _game.has_control("Massage/Btn_1");
        if (free) _game.tap("Massage/Btn_1");
        // A free trip is entered at 0, which leaves the balance alone but still counts as a trip.
        _diary.ledger.pay(Item::trip, free ? 0 : price);
    }

    bool has_seen(const std::string& scene) const { return std::ranges::count(_diary.scenes, scene) > 0; }

    TestGame& _game;
    Habits _habits;
    // Built from `_game`, which must therefore be declared above it.
    StallRobot _cook{_game};
    FishingPlan _fishing;
    Playthrough _diary;
    double _last_stamp_time = 0;
    int _trips_today = 0;
    // -1 when no story is waiting.
    int _unseen_story = -1;
    bool _played_after_credits = false;
    bool _finished = false;
};

}  // namespace

Playthrough play_to_the_credits(TestGame& game, Habits habits) {
    return Player(game, habits).play();
}

}  // namespace support::robot
