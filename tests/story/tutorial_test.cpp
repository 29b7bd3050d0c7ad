/*
 * Plays the tutorial in a running game, from saves made to fit a given chapter. record_before
 * builds such a save, `follow` does what the tutorial asks, and robots cook, fish and read stories
 * in between. Tutorial_Nam holds the chapter that is due, or a number above 100 for a notice told
 * once. Several tests restart the game after one tap, then two, and so on, and check that the
 * record comes out the same.
 */
#include "support/robot/tutorial.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "engine/services/files.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/lesson.h"
#include "foundation/language/language.h"
#include "foundation/language/localized.h"
#include "story/tutorial/steps.h"
#include "story/tutorial/tutorial_manager.h"
#include "support/records.h"
#include "support/robot/fishing.h"
#include "support/robot/stall.h"
#include "support/robot/story.h"

namespace {

using foundation::Game_Data;
using foundation::SaveData;
using support::TestGame;
using support::robot::StallView;
namespace robot = support::robot;

// The value of Tutorial_Nam when nothing is due. It is below every limit in record_before, so a
// record built with it has all the extras still closed.
constexpr int no_chapter = -1;

/// The record as the game leaves it when a chapter falls due.
SaveData record_before(int chapter, int money) {
    SaveData record = support::beginner_record();
    record.Tutorial_Nam = chapter;
    record.My_Money = money;
    // Each flag is set once the chapter that opens it is past: at chapter 5, money, stories,
    // fishing and fish are open, upgrades are not. Tu_Wasabi_Chk is the exception and is already
    // set when chapter 7 falls due. Notices lie above all the limits, so they come with everything
    // open.
    record.Tu_Money = record.Tu_M_Story = record.Tu_M_Turi = chapter > 2;
    record.Tu_M_Sakana = chapter > 4;
    record.Tu_M_LvUp = chapter > 5;
    record.Tu_M_Sushi = chapter > 6;
    record.Tu_Wasabi_Chk = chapter >= 7;
    record.Tu_Time_Chk = record.Tu_Zangyou_Chk = chapter > 8;
    record.Tu_M_Hune = chapter > 9;
    record.Tu_M_SpGs = chapter > 10;
    record.Mise_Lv = chapter > 5 ? 1 : 0;
    if (chapter > 3) {
        // The stall needs enough kinds of sushi to open, and these two provide them; with one of
        // them at 0 slices the game explains the shortage instead.
        for (const int sushi : {2, 3}) {
            record.Sushi_Lv[sushi] = 0;
            record.Kirimi_Cnt[sushi] = 60;
        }
    }
    return record;
}

class Tutorial : public testing::Test {
protected:
    // Assigned in the body because `follow` is declared after `cook` and gets its value only once
    // its own initialiser has run.
    Tutorial() { cook.on_covered = follow; }

    static SaveData& record() { return TestGame::record(); }
    bool says(const std::string& key) {
        // The control is checked first, so the card is not looked up while it is away. The whole
        // text has to match, in the current language.
        return game.has_control("Btn_Setumei") &&
               engine::find_by_name("Btn_Setumei")->child("Card/Text")->get<engine::Text>()->text() ==
                   foundation::localized(key);
    }
    void go_home() {
        game.tap("Btn_Start");
        game.wait_for_scene("S_Serect");
    }
    // Restarts from what has been saved so far and passes the title, as a returning player would.
    void restart_at_home() {
        game.restart();
        go_home();
    }
    void open_stall() {
        game.tap("Buttons/Btn_Open");
        game.wait(0.5);
        // Btn_Auto fills the plates, which Btn_Start needs before it opens the stall.
        game.tap("Btn_Auto");
        game.tap("Btn_Start");
        game.wait_for_scene("G_Sushi");
    }
    /// Does what the tutorial asks at most so often. Answers whether it has let the player go.
    bool follow_for(int taps) {
        bool free = false;
        game.wait_until(
            [&] {
                // Comes before the look, so the game is left standing right after the last
                // permitted tap. A chapter of three taps answers false for 3 and true only for 4,
                // which lets callers also stop between the last tap and the player's release.
                if (taps == 0) return true;
                const platform::Look look = game.look();
                if (follow(look)) {
                    --taps;
                } else {
                    // Nothing to follow is not enough: with no controls at all, something is still
                    // moving, and the wait goes on.
                    free = !look.controls.empty();
                }
                return free;
            },
            "the tutorial");
        return free;
    }
    /// Through the lesson of the first day, with the sushi and the tea that it has the player make.
    void serve_first_customer() {
        // The lesson stops where the player has to act. Carrying the sushi brings the next text,
        // and carrying the tea the one after, so the two cannot change places.
        robot::finish_lesson(game);
        const StallView seated = cook.wait_until(
            [](const StallView& view) { return view.control("Nigiri") && !view.orders.empty(); });
        game.wait(1);
        cook.carry_sushi(seated, seated.orders[0].seat);
        EXPECT_TRUE(says("Tutorial_0_3_0"));
        cook.carry_tea(cook.wait_until([](const StallView& view) { return view.cups > 0; }),
                       seated.orders[0].seat);
        EXPECT_TRUE(says("Tutorial_0_4_0"));
        robot::finish_lesson(game);
    }

    TestGame game;
    support::robot::StallRobot cook{game};
    std::function<bool(const platform::Look&)> follow = [this](const auto& look) {
        return robot::follow_tutorial(game, look);
    };
};

TEST_F(Tutorial, LeadsANewPlayerThroughTheFirstDayAndTheFirstTrip) {
    game.launch();
    robot::read_story(game);
    serve_first_customer();
    cook.play_day();
    EXPECT_EQ(record().My_Stamp, 1);
    robot::read_story(game);

    robot::finish_lesson(game);
    EXPECT_EQ(game.look().scene, "G_Turi");
    int reminders = 0;
    robot::fish_until_home(game, {.interruption = [&](const platform::Look& look) {
                               // Counts how often the reminder appears and then lets the tutorial
                               // be followed as usual. It has to come exactly once in the trip.
                               reminders += says("Tutorial_3_1_0") ? 1 : 0;
                               return follow(look);
                           }});
    EXPECT_EQ(reminders, 1);
    robot::finish_lesson(game);

    EXPECT_EQ(record().Tutorial_Nam, no_chapter);
    // 540 are the takings of the first day, 5000 the gift and 500 the price of the trip.
    EXPECT_EQ(record().My_Money, 540 + 5000 - 500);
    for (const char* button : {"Btn_Stroy", "Btn_Turi", "Btn_Sakana"})
        EXPECT_TRUE(game.has_control(button)) << button;
    EXPECT_FALSE(game.has_control("Btn_Lvup"));
}

TEST_F(Tutorial, AfterAMissedFirstDayItRemindsAtEveryVisitUntilADayIsMet) {
    game.start(record_before(0, 0));
    go_home();
    serve_first_customer();
    const StallView next = cook.wait_until([](const StallView& view) { return !view.orders.empty(); });
    // Serves the same sushi twice, whatever was ordered. The day then ends without a stamp, which
    // keeps the first chapter from being passed.
    for (int twice = 0; twice < 2; ++twice) {
        cook.make(next, 0, false);
        cook.carry_sushi(next, next.orders[0].seat);
    }
    cook.play_day();
    EXPECT_EQ(record().My_Stamp, 0);
    EXPECT_TRUE(says("Tutorial_1_0_0"));

    // The reminder must survive a restart and come again until a day is met; only then does the
    // chapter move on to 2.
    restart_at_home();
    EXPECT_TRUE(says("Tutorial_1_0_0"));
    robot::finish_lesson(game);
    open_stall();
    cook.play_day();
    EXPECT_EQ(record().Tutorial_Nam, 2);
}

TEST_F(Tutorial, TakingsOfAnInterruptedFirstDayArePaidBeforeItBeginsAgain) {
    game.start(record_before(0, 0));
    go_home();
    serve_first_customer();
    // Stops as soon as a bill is on the counter, so there is money earned that has not been saved
    // as the day's result.
    cook.wait_until([](const StallView& view) { return !view.bills.empty(); });
    restart_at_home();
    game.wait(1);
    // The message about the earlier takings comes first, and the lesson must wait until it has
    // been closed.
    EXPECT_FALSE(game.shows_text(foundation::localized("Tutorial_0_0_0")));
    game.tap("Btn_0");
    EXPECT_TRUE(says("Tutorial_0_0_0"));
    serve_first_customer();
    // Checked while the repeated day is still running: the sum does not wait for that day to end.
    EXPECT_EQ(record().My_Money, 180);
}

TEST_F(Tutorial, ARestartAnywhereInAChapterChangesNothingInWhatItGivesAndSells) {
    struct Case {
        // A chapter, the money at its start, and the changes to the record that it should make.
        // The outcome is applied to a copy of the starting record, so everything it does not
        // mention must stay the same.
        int chapter;
        int money;
        std::function<void(SaveData&)> outcome;
    };
    const auto stall_upgrade = [](int money) {
        // Money is captured by value, since the function outlives the call that makes it.
        return [money](SaveData& after) {
            after.Tu_M_LvUp = after.Tu_M_Sushi = true;
            after.Mise_Lv = 1;
            after.My_Money = money;
        };
    };
    const auto boat_upgrade = [](int money) {
        return [money](SaveData& after) {
            after.Tu_M_Hune = true;
            after.Hune_Lv = 1;
            after.My_Money = money;
        };
    };
    const std::vector<Case> cases{
        {4, 0, [](SaveData& after) { after.Tu_M_Sakana = true; }},
        {5, 999, stall_upgrade(999)},
        {5, 16'000, stall_upgrade(15'000)},
        {7, 0, [](SaveData&) {}},
        {8, 0, [](SaveData& after) { after.Tu_Time_Chk = after.Tu_Zangyou_Chk = true; }},
        {9, 10, boat_upgrade(10)},
        {9, 7000, boat_upgrade(5000)},
        {10, 0, [](SaveData& after) { after.Tu_M_SpGs = after.Gest_Sushi[1] = true; }},
    };
    for (const Case& each : cases) {
        // These two chapters are told inside the stall, so it has to be opened before the restart
        // and once more after it.
        const bool in_stall = each.chapter == 7 || each.chapter == 8;
        SaveData expected = record_before(each.chapter, each.money);
        each.outcome(expected);
        expected.Tutorial_Nam = no_chapter;
        // Restarts after one tap, then after two, and goes on until the chapter has run to its
        // end. That last round restarts with the chapter already done and shows that nothing is
        // given or sold a second time.
        for (int taps = 1, finished = 0; finished == 0; ++taps) {
            SCOPED_TRACE(testing::Message()
                         << "chapter " << each.chapter << ", restart after " << taps << " taps");
            game.start(record_before(each.chapter, each.money), "S_Serect");
            if (in_stall) open_stall();
            finished += follow_for(taps) ? 1 : 0;
            restart_at_home();
            if (in_stall) open_stall();
            robot::finish_lesson(game);

            SaveData after = record();
            // Playing changes these three whatever the chapter does, so they are put back before
            // the comparison. All other fields are compared through the JSON form.
            after.My_Language = 0;
            after.Menyu_Chk.clear();
            after.Yatai_Start = false;
            ASSERT_EQ(after.to_json(), expected.to_json());
        }
    }
}

TEST_F(Tutorial, ARestartOnTheWayToTheFirstTripGivesTheGiftOnce) {
    for (int taps = 1, finished = 0; finished == 0; ++taps) {
        SCOPED_TRACE(testing::Message() << "restart after " << taps << " taps");
        game.start(record_before(2, 0), "S_Serect");
        finished += follow_for(taps) ? 1 : 0;
        // Has to be read before the restart. If the chapter is already 3, the first trip has been
        // paid for and the restart pays for another: 5000 - 1000 = 4000. Otherwise a single trip
        // leaves 4500.
        const int trips_paid = record().Tutorial_Nam == 3 ? 2 : 1;
        restart_at_home();
        robot::finish_lesson(game);
        ASSERT_EQ(game.look().scene, "G_Turi");
        ASSERT_EQ(record().My_Money, 5000 - 500 * trips_paid);
    }
}

TEST_F(Tutorial, AnUnfinishedFirstTripThatCannotBePaidAgainBringsTheGiftAgain) {
    // 400 is less than the 500 a trip costs, so without a second gift the player would be stuck
    // here. The result is 4900.
    game.start(record_before(3, 400), "S_Serect");
    robot::finish_lesson(game);
    EXPECT_EQ(record().My_Money, 400 + 5000 - 500);
}

TEST_F(Tutorial, TheHoleLiesOnItsControlAtAnyWindowSizeAndNothingElseTakesATap) {
    // A wide window, unlike the tall screen of the game, so a hole placed without regard to the
    // window's shape would miss its button.
    game.options.screen = {.width = 1300, .height = 700};
    game.start(record_before(no_chapter, 0), "S_Serect");
    // Taken from a run without a tutorial, where the real button is a control. In the second run
    // the tutorial covers it and only the hole can be tapped.
    const engine::Vec2 real = game.control("Buttons/Btn_Open").centre;

    game.start(record_before(0, 0), "S_Serect");
    follow_for(2);
    EXPECT_LT(distance(game.wait_for_control("Btn_Hit").centre, real), 0.5);
    EXPECT_EQ(game.look().controls.size(), 1);
}

TEST_F(Tutorial, TheDragHintPlaysThirtyTimesAndThenRestsOnTheCustomer) {
    game.start(record_before(0, 0));
    go_home();
    robot::finish_lesson(game);
    cook.wait_until([](const StallView& view) { return view.control("Nigiri") && !view.orders.empty(); });
    const auto finger = [] { return engine::find_by_name("Yubi")->position; };
    // Six places half a second apart. If all are equal, the finger rests.
    const auto sampled = [&] {
        std::vector<engine::Vec2> places;
        for (int i = 0; i < 6; ++i, game.wait(0.5)) places.push_back(finger());
        return places;
    };
    EXPECT_NE(sampled(), std::vector(6, finger())) << "moving";
    // Allows three seconds for each of the thirty plays.
    game.wait(30 * 3);
    const std::vector places = sampled();
    EXPECT_EQ(places, std::vector(6, places.back())) << "at rest";
    // Resting must not mean hidden.
    EXPECT_TRUE(engine::find_by_name("Yubi")->active());
}

TEST_F(Tutorial, TooFewKindsOfSushiAreExplainedWithoutLosingTheChapterThatIsDue) {
    SaveData short_of_fish = record_before(7, 0);
    short_of_fish.Kirimi_Cnt[3] = 0;
    game.start(short_of_fish, "S_Serect");
    game.tap("Buttons/Btn_Open");
    EXPECT_TRUE(says("Tutorial_100_0_0"));
    // The shortage is explained at once and is not written to Tutorial_Nam, which would overwrite
    // the 7 still to come.
    EXPECT_EQ(record().Tutorial_Nam, 7);
    game.tap("Btn_Setumei");
    EXPECT_TRUE(game.has_control("Btn_Auto"));
    EXPECT_EQ(record().Tutorial_Nam, 7);
}

TEST_F(Tutorial, ANoticeIsToldOnceInWhateverSceneComesNext) {
    // The first pair spells out its type, and the others take theirs from it.
    for (const auto& [notice, scene] : {std::pair{101, "S_Serect"}, {102, "G_Sushi"}, {103, "G_Turi"}}) {
        game.start(record_before(notice, 0), scene);
        EXPECT_TRUE(says("Tutorial_" + std::to_string(notice) + "_0_0"));
        robot::finish_lesson(game);
        // Once told, the notice is cleared from the record, so the next scene does not repeat it.
        EXPECT_EQ(record().Tutorial_Nam, no_chapter);
    }
}

TEST_F(Tutorial, ATrophySendsThePlayerToTheLastPageOfTheStoriesOnlyOnceItOpens) {
    for (const int notice : {101, 102}) {
        for (const int story : {Game_Data::Story_Ending, Game_Data::Story_Ending + 1}) {
            // The story count has to be past Story_Ending, not just equal to it. Both sides of
            // that limit are tried, with text 1 for an open ending and 2 for a closed one.
            const bool ending_open = story > Game_Data::Story_Ending;
            SCOPED_TRACE(testing::Message() << notice << (ending_open ? " with the ending open" : ""));
            SaveData start = record_before(notice, 0);
            start.My_Story = story;
            game.start(start, "S_Serect");
            game.tap("Btn_Setumei");
            EXPECT_TRUE(says(fmt::format("Tutorial_{}_0_{}", notice, ending_open ? 1 : 2)));
        }
    }
}

TEST_F(Tutorial, ANoticeRaisedInMidChapterLeavesThePlayerFreeAndWaitsForTheNextScene) {
    game.start(record_before(4, 0), "S_Serect");
    follow_for(1);
    // Puts a notice in place of the running chapter and asks for the next step. The tutorial must
    // let go of the player instead of starting the notice in the middle of the scene; loading the
    // scene again brings it.
    record().Tutorial_Nam = 102;
    engine::send_to_tag("Tutorial_Manager", foundation::lesson::next_step);
    game.wait(2);
    EXPECT_TRUE(game.has_control("Buttons/Btn_Open"));
    game.driver().load_scene("S_Serect");
    EXPECT_TRUE(says("Tutorial_102_0_0"));
}

TEST_F(Tutorial, TheCatsCardPopsInsideTheScreenAndInFrontOfTheCatWhereverItStands) {
    using namespace story::steps;
    const engine::Rect screen{{0, 0}, {576, 1024}};
    const auto index_of = [](const platform::Look& look, std::string_view name) {
        const auto found = std::ranges::find_if(look.sprites, [&](const platform::Seen& seen) {
            return support::path_ends_with(seen.path, name);
        });
        // The position in drawing order, where later means nearer. A missing sprite gives the size
        // of the list, which is why the card's position is checked before it is used.
        return found - look.sprites.begin();
    };
    for (const auto& [notice, scene] : {std::pair{101, "S_Serect"}, {102, "G_Sushi"}, {103, "G_Turi"}}) {
        game.start(record_before(notice, 0), scene);
        auto& tutorial = *engine::find_by_tag<story::Tutorial_Manager>(story::Tutorial_Manager::tag);
        for (const Place place : {high, upper, middle, shelf, lower, low, bottom}) {
            SCOPED_TRACE(testing::Message() << scene << " at " << static_cast<int>(place));
            tutorial.say({{"Tutorial_4_1_1", explaining}}, static_cast<float>(place));
            // The card pops open over several frames, so each of them is looked at, not just the
            // final size.
            for (int frame = 0; frame < 15; ++frame) {
                game.driver().frames(1);
                const platform::Look look = game.look();
                const auto card = index_of(look, "Btn_Setumei/Card");
                ASSERT_LT(card, std::ssize(look.sprites));
                const engine::Rect box =
                    engine::Rect::around(look.sprites[card].centre, look.sprites[card].size);
                // The part of the box inside the screen equals the box only if nothing sticks out.
                EXPECT_EQ(screen.intersection(box), box) << "frame " << frame;
                EXPECT_GT(card, index_of(look, "Btn_Setumei/Neko")) << "frame " << frame;
            }
        }
    }
}

TEST_F(Tutorial, EveryTextFitsItsBoxInEveryLanguage) {
    for (int code = 1; code <= 5; ++code) {
        game.options.overrides.language = code;
        game.start(record_before(4, 0), "S_Serect");
        // Uses the card that is already open and puts one text after another into it, so the many
        // texts need no chapter of their own.
        auto& text = *engine::find_by_name("Btn_Setumei")->child("Card/Text")->get<engine::Text>();
        const auto topic = nlohmann::json::parse(*engine::read_resource(
            "Language_Text/localizedText_" + std::string(foundation::language_of(code).name) + ".json"));
        for (const auto& item : topic.at("items")) {
            // The file holds the texts of the whole game, and the others are not meant for this
            // card.
            if (!item.at("key").get<std::string>().starts_with("Tutorial_")) continue;
            text.set_text(item.at("value"));
            // The text is laid out when a frame is drawn, and one that does not fit its box is a
            // fault that fails the run.
            game.driver().frames(1);
        }
    }
}

}  // namespace
