/*
 * Lets robots play chosen parts of the game, times every frame and prints the figures, some beside
 * goals. film prepares a game, hooks the driver around each frame and returns a Film, which the
 * print functions boil down to means and percentiles. The heavy scenes are also set against the
 * bare loop at the same window size, so that those figures depend less on the machine. The run
 * from start to credits stands apart: it draws nothing and compares time in the game with time on
 * the clock.
 */
#include <optional>

#include <fmt/format.h>

#include "bench/bare_loop.h"
#include "bench/figures.h"
#include "bench/parts.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "support/records.h"
#include "support/robot/fishing.h"
#include "support/robot/player.h"
#include "support/robot/stall.h"
#include "support/robot/story.h"

namespace bench {
namespace {

using foundation::Data_Manager;
using foundation::Game_Data;
using support::TestGame;
namespace robot = support::robot;
namespace scenes = foundation::scenes;

/// The milliseconds of each frame.
struct Film {
    // Taken from the same start as wholes and before painting, so the two lists are equally long
    // and an update is part of its whole.
    std::vector<double> updates;
    std::vector<double> wholes;
};

/// How a frame is painted: all of it, or as the window paints it, only where it has changed.
enum class Painting { whole, as_the_window };

/// Draws and times every frame that is played. The robot's looking and thinking is left out.
Film film(void (*play)(TestGame&), const std::string& scene, const platform::Headless::Options& screen = {},
          Painting painting = Painting::whole) {
    TestGame game;
    game.options.screen = screen;
    // The record and the stall's state must be in place before the scene is loaded on top of them.
    start_at_the_fullest(game);
    game.driver().load_scene(scene);
    // Draws once before the hooks are set, so the cost of the first picture stays out of the film.
    game.platform().draw();

    Film result;
    Stopwatch watch;
    // Restarts the watch for every frame, which leaves out whatever the robot did since the last
    // one.
    game.driver().before_frame = [&] { watch = {}; };
    game.driver().after_frame = [&] {
        result.updates.push_back(watch.elapsed());
        if (painting == Painting::whole) {
            game.platform().draw();
        } else {
            game.platform().refresh();
        }
        result.wholes.push_back(watch.elapsed());
    };
    play(game);
    return result;
}

/// From the opening to the result, by way of the evening and the overtime. The robot lets every seat fill.
void work_a_day(TestGame& game) {
    robot::StallRobot cook(game);
    // Nothing is served until there are as many orders as the last entry of Isu_Max, so the film
    // includes frames with that many guests waiting.
    cook.wait_until([](const auto& view) { return std::ssize(view.orders) == Game_Data::Isu_Max.back(); });
    cook.play_until_result(true);
    game.wait(3);
}

void fish_a_trip(TestGame& game) {
    // At most two rounds take offers, and the loop ends early once the result's exit button is
    // there. The call after it runs without asking for offers.
    for (int offer = 0; offer < 2 && !game.has_control("Result/Btn_Exit"); ++offer) {
        robot::cast_while_possible(game, {.accept_offers = true});
        if (game.has_control("Massage/Btn_1")) game.tap("Massage/Btn_1");
    }
    robot::cast_while_possible(game);
    game.wait(3);
}

void open_every_panel(TestGame& game) {
    for (const char* button : {"Btn_Open", "Btn_Turi", "Btn_Lvup", "Btn_Stroy", "Btn_Sakana", "Btn_Sushi",
                               "Btn_Gest", "Btn_Settings"}) {
        game.tap(button);
        game.wait(1);
        if (const auto list = game.find_control("ScrollView")) {
            // Each drag crosses two thirds of the list, centred on its middle: in a list 300 high
            // it runs from 100 on one side to 100 on the other. Panels without a list are only
            // opened and closed.
            const engine::Vec2 reach{0, list->size.y / 3};
            for (int i = 0; i < 3; ++i) game.drag(list->centre + reach, list->centre - reach);
        }
        game.tap("Btn_Exit");
        game.wait(0.5);
    }
}

/// With the fades between them.
void read_the_stories(TestGame& game) {
    // Stops short of the ending, which watch_the_credits films on its own.
    for (int story = 1; story < Game_Data::Story_Ending; ++story) {
        Data_Manager::ScreenChange(scenes::story_number(story));
        robot::read_story(game);
    }
}

void watch_the_credits(TestGame& game) {
    game.wait(40);
}

void print_busiest(std::string_view name, const Film& seen, const std::vector<double>& bare) {
    // The 99th percentile lets one frame in a hundred be slower. The very slowest is printed last,
    // without a goal.
    const double slow = percentile(seen.wholes, 99);
    print_at_most(fmt::format("{}: update, mean of {} frames", name, seen.updates.size()), mean(seen.updates),
                  "ms", 0.1);
    print(fmt::format("{}: update and draw, mean", name), mean(seen.wholes), "ms");
    print_at_most(fmt::format("{}: update and draw, 99th percentile", name), slow, "ms", frame_goal);
    // A ratio of two 99th percentiles: 6 ms against 4 ms for the bare loop gives 1.5 times and
    // meets the goal of 2.
    print_at_most(fmt::format("{}: that, over the bare loop's", name), slow / percentile(bare, 99), "times",
                  2);
    print(fmt::format("{}: slowest frame", name), percentile(seen.wholes, 100), "ms");
}

/// The window paints only what has changed, so a frame that changes little takes less than the bare loop's.
void print_painted_as_the_window(std::string_view name, const Film& seen, const std::vector<double>& bare,
                                 std::optional<double> goal = std::nullopt) {
    const double slow = percentile(seen.wholes, 99);
    print(fmt::format("{}, painted as the window paints: mean", name), mean(seen.wholes), "ms");
    print(fmt::format("{}, so: 99th percentile", name), slow, "ms");
    const std::string over = fmt::format("{}, so: that, over the bare loop's", name);
    // Without a goal the ratio is printed for information and can't be reported as missed.
    if (goal) {
        print_at_most(over, slow / percentile(bare, 99), "times", *goal);
    } else {
        print(over, slow / percentile(bare, 99), "times");
    }
}

void print_hitches(std::string_view name, const Film& seen) {
    print(fmt::format("{}: update and draw, 99th percentile", name), percentile(seen.wholes, 99), "ms");
    print(fmt::format("{}: slowest frame", name), percentile(seen.wholes, 100), "ms");
}

}  // namespace

void start_at_the_fullest(TestGame& game) {
    constexpr int ordinary = -1;
    foundation::SaveData record = support::complete_record();
    record.Serect_Omori = Game_Data::Omori_Max - 1;
    game.start(record);

    auto& state = Game_Data::state();
    // Overrides the menu after the start. It takes the first entries of Sushi_List, as many as the
    // last entry of Sara_Max, so the list must be at least that long.
    state.Neta_Menyu.assign(Game_Data::Sushi_List.begin(),
                            Game_Data::Sushi_List.begin() + Game_Data::Sara_Max.back());
    state.Neta_Menyu_Cnt.assign(state.Neta_Menyu.size(), 99);
    // Long enough for the largest value in Stamp_Kyaku, with every place first set to the ordinary
    // guest.
    state.Mise_Kyaku_List.assign(std::ranges::max(Game_Data::Stamp_Kyaku), ordinary);
    // The guests whose wishes are all on that menu.
    state.Mise_Gest_Cnt = 5;
    // Overwrites the first five places, so the list begins 0, 1, 2, 3, 4 and goes on with -1. at()
    // throws if it is shorter than that.
    for (int guest = 0; guest < state.Mise_Gest_Cnt; ++guest) state.Mise_Kyaku_List.at(guest) = guest;
}

void measure_frames() {
    const platform::Headless::Options screen;
    // Measured at the size that film uses by default, so both sides of the ratios below fill
    // equally many pixels.
    const std::vector<double> bare = time_bare_loop(screen.width, screen.height);
    print("Bare SDL loop, a backdrop and 120 sprites: mean", mean(bare), "ms");
    print("Bare SDL loop: 99th percentile", percentile(bare, 99), "ms");
    print_busiest("Fullest stall", film(work_a_day, "G_Sushi"), bare);
    // The same day is played again, because a film is painted in one way only.
    print_painted_as_the_window("Fullest stall", film(work_a_day, "G_Sushi", screen, Painting::as_the_window),
                                bare);
    print_busiest("Densest fishing", film(fish_a_trip, "G_Turi"), bare);

    // The window that a 4K screen gets.
    const platform::Headless::Options large{.width = 1188, .height = 2112};
    const std::vector<double> bare_large = time_bare_loop(large.width, large.height);
    print("Bare SDL loop at 1188 x 2112: mean", mean(bare_large), "ms");
    print("Bare SDL loop at 1188 x 2112: 99th percentile", percentile(bare_large, 99), "ms");
    // Needs a yardstick of its own, since a larger window makes the bare loop slower as well.
    print_busiest("Fullest stall at 1188 x 2112", film(work_a_day, "G_Sushi", large), bare_large);
    print_painted_as_the_window("Fullest stall at 1188 x 2112",
                                film(work_a_day, "G_Sushi", large, Painting::as_the_window), bare_large, 1.3);

    // These films are about single slow frames, so they get no mean and no goal.
    print_hitches("Home, panels opening and scrolling", film(open_every_panel, "S_Serect"));
    print_hitches("Stories, with their fades and loads", film(read_the_stories, "S_Serect"));
    print_hitches("Credits", film(watch_the_credits, "S_Ending"));
}

void measure_playthrough() {
    // Starts before the game is made, so setting up and launching count towards the time taken.
    const Stopwatch watch;
    TestGame game;
    game.launch();
    const double played = robot::play_to_the_credits(game).game_seconds;
    const double taken = watch.elapsed() / 1000;
    // The goal is a speed-up: 36000 s of play in 120 s would be 300 times and pass.
    print_at_least(fmt::format("Start to credits, undrawn: {:.0f} s of play in {:.1f} s", played, taken),
                   played / taken, "times", 200);
}

}  // namespace bench
