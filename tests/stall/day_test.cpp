/*
 * Plays evenings at the sushi stall through a scripted player and checks what they leave on the
 * screen, in the running record and in the save file. A test changes fields of the shared start
 * record, begins a day from it with enter, open or play, lets the robot serve, then reads the
 * outcome. Fields set in start carry over to later days of the same test, but GoogleTest builds a
 * new fixture for each test. The running record and the file are compared separately because they
 * may rightly differ for a while. The later tests use a one-egg menu whose bills are small enough
 * to add up by hand.
 */
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "stall_fixture.h"
#include "support/ads.h"
#include "support/repaint.h"

namespace {

using namespace foundation;
using support::robot::StallRobot;
using support::robot::StallView;
using Day = support::StallTest;
using testing::Contains;

// Stock is counted in slices while orders are counted in pieces, so this table turns one into the
// other for a given sushi and its level.
int slices_per_piece(int sushi, int level) {
    return Game_Data::Sushi_Sakana_Cnt[sushi][level];
}

class WholeDay : public support::StallTest, public testing::WithParamInterface<int> {};

// Every customer orders one piece of each kind on the menu, so both sums follow from the menu
// alone: stock falls by customers times slices per piece, and money rises by customers times one
// full bill.
TEST_P(WholeDay, PaysForExactlyWhatLeftTheStock) {
    const int level = GetParam();
    start.Mise_Lv = level;
    start.My_Stamp = 1;
    // The resize below keeps the front of this list, so its order decides which kinds a small
    // stall sells. The list must stay at least as long as the largest size asked for, since resize
    // would otherwise pad it with sushi 0.
    std::vector<int> menu{conger, roe, prawn, mackerel, sardine, 3, 5, 6, 7, 8, 9, 11};
    // One kind fewer than an order may hold, so that everybody orders all of them and tea.
    menu.resize(Game_Data::Tumon_Max[level] - 1);
    for (const int sushi : menu) start.Kirimi_Cnt[sushi] = 500;
    constexpr int customers = 6;
    enter({.menu = menu, .customers = std::vector(customers, ordinary)});
    robot.play_day();

    // The bill starts from the tea, 100, and then gains one piece of each kind at its level 1
    // price.
    int bill = 100;
    for (const int sushi : menu) {
        bill += Game_Data::Price_Neta[sushi][1];
        EXPECT_EQ(record().Kirimi_Cnt[sushi], 500 - customers * slices_per_piece(sushi, 1)) << sushi;
    }
    const SaveData saved = game.record_in_file();
    EXPECT_EQ(saved.My_Money, start.My_Money + customers * bill);
    EXPECT_EQ(saved.My_Stamp, 2);
    // The day must no longer be marked as running, or its sales would count a second time on top
    // of the money already paid in.
    EXPECT_FALSE(saved.Yatai_Start);
    EXPECT_EQ(game.look().scene, "S_Serect");
    EXPECT_EQ(times_heard("Sushi_Ng"), 0);
}

// The end of testing::Range is exclusive, so this runs stall levels 0 to 4.
INSTANTIATE_TEST_SUITE_P(EveryStall, WholeDay, testing::Range(0, 5));

TEST_F(Day, OpensWithItsCardAndKeepsThePlayerOffTheCounterUntilTheCaptionIsOver) {
    start.My_Stamp = 45;
    enter({.menu = {egg}, .customers = {0, ordinary}});
    EXPECT_EQ(game.text_of("Curtain/Text"), "第46天");
    EXPECT_EQ(game.text_of("Mokuhyou/Text"), "18,000");
    EXPECT_EQ(game.text_of("Kyaku/Text"), "8");
    EXPECT_EQ(game.text_of("Bonus_Money/Text"), "1,500");
    // The caption holds the counter for between four and five seconds: after four no control may
    // be offered, and one second later the stall must be open.
    game.wait(4);
    EXPECT_TRUE(says("Stall_Open"));
    EXPECT_THAT(game.look().controls, testing::IsEmpty());
    game.wait(1);
    EXPECT_TRUE(robot.view().open());
    EXPECT_EQ(game.look().music, "Bgm_1");
}

TEST_F(Day, TheFullestStallCanBePlayedInEveryLanguageWithoutAMenuBeingCommitted) {
    start = support::complete_record();
    std::ranges::fill(start.Gest_Lv, -1);
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        // Each round starts again from the same start record, so the stamp count ends at 46 in
        // every language instead of climbing from round to round.
        game.start(start, "G_Sushi");
        robot.play_day();
        EXPECT_EQ(record().My_Stamp, 46);
        EXPECT_EQ(times_heard("Sushi_Ng"), 0);
    }
}

TEST_F(Day, EveryCaptionAndComplaintFitsItsBoxInEveryLanguage) {
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        enter({.menu = {egg}});
        // Shows a box, puts the line into it and draws one frame, so that a line too large for its
        // box has been laid out before the faults are collected at the end of the round.
        const auto show = [&](const char* box, const char* text, const std::string& line) {
            const auto object = engine::scene().child(box);
            object->show();
            object->child(text)->get<engine::Text>()->set_text(line);
            game.driver().frames(1);
        };
        for (const int error : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
            show("Canvas/Error/Window", "Caption", localized("Error_", error));
        for (const char* key :
             {"Sushi_Tigau", "Sushi_Wasabi_No", "Sushi_Wasabi_On", "Sushi_Osoi", "Sushi_Out"})
            show("Canvas/Orders/Tyumon_0/Complaint", "Bubble/Text", localized(key));
        EXPECT_THAT(engine::take_faults(), testing::IsEmpty()) << language;
    }
}

TEST_F(Day, AStampLeadsWhereTheTableSays) {
    // One row is a day begun with that many stamps, followed by what its end must give: the scene
    // led to, the story and lesson numbers in the file, the bonus money, and whether an
    // interstitial was shown.
    struct Case {
        int stamps;
        const char* scene;
        int story, lesson, bonus;
        bool interstitial;
    };
    const Case cases[] = {
        {0, "S_Tark_1", 1, -1, 0, false},    {2, "S_Serect", 0, 7, 1000, false},
        {7, "S_Serect", 0, -1, 0, false},    {8, "S_Serect", 0, -1, 1500, true},
        {9, "S_Serect", 0, -1, 0, false},    {29, "S_Serect", 8, -1, 2000, true},
        {44, "S_Tark_11", 11, -1, 0, false}, {60, "S_Serect", 0, -1, 1500, true},
    };
    start = support::complete_record();
    start.My_Story = 0;
    start.Tu_Wasabi_Chk = false;
    for (const Case& day : cases) {
        SCOPED_TRACE(day.stamps);
        // The robot's count runs on through the loop, so a row can only be judged by whether the
        // count grew during its own day.
        const int ads_before = robot.interstitials_closed();
        start.My_Stamp = day.stamps;
        enter({.menu = {21, 22, 25, 28, 30}, .customers = std::vector(4, ordinary)});
        robot.play_day();
        const SaveData saved = game.record_in_file();
        EXPECT_EQ(game.look().scene, day.scene);
        EXPECT_EQ(saved.My_Stamp, day.stamps + 1);
        EXPECT_EQ(saved.My_Story, day.story);
        EXPECT_EQ(saved.Tutorial_Nam, day.lesson);
        EXPECT_EQ(saved.Tu_Wasabi_Chk, day.stamps == 2);
        // Four customers pay 4620 each, 18480 together, and the row's bonus comes on top. With 2
        // stamps that makes 19480 more than the start record held.
        EXPECT_EQ(saved.My_Money, start.My_Money + 4 * 4620 + day.bonus);
        EXPECT_EQ(robot.interstitials_closed() > ads_before, day.interstitial);
        EXPECT_EQ(Game_Data::state().Ending_Start, day.stamps == 44);
        // After the 44-stamp day the two records differ on purpose: the finale's scene has begun,
        // so memory already says 12, while the file still says 11 until the next save.
        EXPECT_EQ(record().My_Story, day.stamps == 44 ? 12 : day.story);
    }
}

TEST_F(Day, TheFileHoldsTheFinaleAsStillToBeSeenUntilItsSceneHasBegun) {
    start = support::complete_record();
    start.My_Story = 10;
    start.My_Stamp = 44;
    // Begins the same day afresh and stops at the result panel, before the stamp is collected, so
    // that each way of ending starts from the same point.
    const auto earn_the_last_stamp = [&] {
        enter({.menu = {21, 22, 25, 28, 30}, .customers = std::vector(4, ordinary)});
        robot.play_until_result();
    };
    const auto on_disk = [&] {
        const SaveData saved = game.record_in_file();
        return std::pair(saved.My_Stamp, saved.My_Story);
    };
    constexpr int finale = Game_Data::Story_Ending;

    enum class End { kill, background, quit };
    for (const End end : {End::kill, End::background, End::quit}) {
        SCOPED_TRACE(static_cast<int>(end));
        earn_the_last_stamp();
        // Watching begins after the day has been played, so the count of one below covers just the
        // tap that collects the stamp.
        support::Replacements writes(game.folder.path(), "SaveData");
        game.tap("Btn_End");
        EXPECT_EQ(writes.take(), 1);
        EXPECT_EQ(on_disk(), std::pair(45, finale)) << "when collected";
        // Going to the background is followed by a kill, as when a phone drops a sleeping
        // application. Only the quit case takes the orderly way out.
        if (end == End::background) game.run().to_background();
        end == End::quit ? game.quit() : game.kill();
        EXPECT_EQ(on_disk(), std::pair(45, finale));
    }

    // This time the game goes on into the finale. The change of scene must not move the story
    // number in the file; the save made on going to the background does, because the finale has
    // begun by then.
    earn_the_last_stamp();
    robot.confirm_result();
    ASSERT_EQ(game.look().scene, "S_Tark_11");
    EXPECT_EQ(on_disk(), std::pair(45, finale)) << "when the scene changed";
    game.run().to_background();
    EXPECT_EQ(on_disk(), std::pair(45, finale + 1)) << "once the finale has begun";
}

/// Everybody orders an egg and tea, for 180.
class EggDay : public support::StallTest {
protected:
    EggDay() { start = support::beginner_record(); }

    // Plays a day up to its closing and returns which panel came up, the result or the overtime
    // offer. The stamp count is written into start, so a later enter in the same test begins from
    // it too.
    StallRobot::Closing play(int stamps, int customers, int eggs = 30) {
        start.My_Stamp = stamps;
        enter({.menu = {egg}, .customers = std::vector(customers, ordinary), .pieces = {eggs}});
        return robot.serve_until_closed();
    }
};

TEST_F(EggDay, TheLastPanelsFitInEveryLanguage) {
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        enter({.menu = {egg}});
        robot.play_until_result(true);
        // A single guest pays 180, so 720 is four bills: the same sum as one guest and the three
        // that overtime seats.
        EXPECT_EQ(game.text_of("Uriage/Text"), "720");
    }
}

// Three bills of 180 make exactly the first day's target of 540, which pins the comparison: equal
// counts as met.
TEST_F(EggDay, SalesEqualToTheTargetMeetItAndEndTheReminder) {
    start.Tutorial_Nam = 1;
    ASSERT_EQ(play(0, 3), StallRobot::Closing::result);
    EXPECT_EQ(game.text_of("Uriage/Text"), "540");
    EXPECT_EQ(game.text_of("Readings/Money/Text"), "540");
    EXPECT_TRUE(game.shows_sprite("UI/Stamp"));
    EXPECT_EQ(record().Tutorial_Nam, 2);
}

TEST_F(EggDay, AVideoDoublesTheTakingsButEarnsNoStamp) {
    // With this flag off, a day that falls short goes straight to the result. With it left as the
    // beginner's record has it, one sale on the first day brings the overtime offer instead.
    start.Tu_Zangyou_Chk = false;
    ASSERT_EQ(play(0, 2), StallRobot::Closing::result);
    game.tap("Btn_AD");
    support::watch_ad(game);
    EXPECT_EQ(game.text_of("Uriage/Text"), "720");
    EXPECT_FALSE(game.has_control("Btn_AD"));
    robot.confirm_result();
    EXPECT_EQ(record().My_Money, 720);
    // Two bills make 360 and the video turns them into 720. That is above the target of 540, yet
    // the stamp goes by what was sold, so none is earned.
    EXPECT_EQ(record().My_Stamp, 0);
}

TEST_F(EggDay, TheEveningsResultIsRepaintedOnlyWhereItChanges) {
    start.Tu_Zangyou_Chk = false;
    play(2, 2);
    game.wait_for_control("Result/Panel/Btn_End", 120);
    // As the window paints it: the evening's colour filter over the stall, the clouds drifting beneath it,
    // and the buttons going and the counts running on the panel above.
    platform::Headless& screen = game.platform();
    // Clears what is still waiting to be painted, so that the first area recorded belongs to the
    // frames after the tap.
    screen.refresh();
    std::vector<int64_t> painted;
    game.driver().after_frame = [&] { painted.push_back(screen.refresh().area()); };
    game.tap("Btn_End");
    game.wait(0.4);
    // The callback holds a reference to the local vector, so it has to be taken off before the
    // vector goes out of scope.
    game.driver().after_frame = {};
    ASSERT_FALSE(painted.empty());
    // The largest single repaint must stay under half the screen, 294912 of 589824 pixels. The
    // check after it makes sure that painting less did not leave stale pixels behind.
    EXPECT_LT(std::ranges::max(painted), int64_t{576} * 1024 / 2);
    EXPECT_EQ(support::pixels_unlike_a_whole_frame(screen), 0);
}

TEST_F(EggDay, AVideoIsOfferedOnlyWhenThereAreTakingsToDouble) {
    start.Tu_Zangyou_Chk = false;
    for (const bool served : {true, false}) {
        SCOPED_TRACE(served ? "served" : "left hungry");
        enter({.menu = {egg}});
        // Unserved, the customer leaves when the patience runs out, and pays nothing.
        if (served) robot.serve_until_closed();
        game.wait_for_control("Result/Panel/Btn_End", 120);
        game.wait(2);
        EXPECT_EQ(game.text_of("Uriage/Text"), served ? "180" : "0");
        EXPECT_EQ(game.has_control("Result/Panel/Btn_AD"), served);
    }
}

// Rounding to a tenth lets boxes be compared as text without tiny floating point differences
// counting as a move.
std::string box_of(const platform::Seen& seen) {
    return fmt::format("{:.1f},{:.1f} {:.1f}x{:.1f}", seen.centre.x, seen.centre.y, seen.size.x, seen.size.y);
}

/// Where each of the result panel's controls and pictures lies, by path, leaving out its two buttons.
std::map<std::string, std::string> panel_layout(const platform::Look& look) {
    std::map<std::string, std::string> boxes;
    for (const auto* seen : {&look.controls, &look.sprites}) {
        for (const platform::Seen& each : *seen) {
            // The buttons are left out, with whatever lies beneath them in the tree, because one
            // of them disappears and the other moves into its place. The rest of the panel must
            // stay where it was.
            if (each.path.find("Result/") == std::string::npos ||
                each.path.find("/Btn_") != std::string::npos)
                continue;
            boxes[each.path] = box_of(each);
        }
    }
    return boxes;
}

TEST_F(EggDay, CollectTakesTheVideosPlaceWhenNoneIsOffered) {
    start.Tu_Zangyou_Chk = false;
    const auto settled_result = [&] {
        game.wait_for_control("Result/Panel/Btn_End", 120);
        game.wait(2);
        return game.look();
    };
    ASSERT_EQ(play(0, 1), StallRobot::Closing::result);
    const platform::Look offered = settled_result();
    const std::string video_box = box_of(game.control("Result/Panel/Btn_AD"));
    const std::string collect = box_of(game.control("Result/Panel/Btn_End"));
    // The two places must differ to begin with, or finding the collect button in the video's place
    // later would prove nothing.
    ASSERT_NE(video_box, collect);
    game.tap("Btn_AD");
    support::watch_ad(game);
    game.wait(1);
    EXPECT_EQ(box_of(game.control("Result/Panel/Btn_End")), video_box) << "after the video";
    EXPECT_EQ(panel_layout(game.look()), panel_layout(offered)) << "after the video";

    enum class Missing { takings, video };
    for (const Missing missing : {Missing::takings, Missing::video}) {
        SCOPED_TRACE(missing == Missing::takings ? "nothing taken" : "no video ready");
        enter({.menu = {egg}});
        // Without takings the customer is simply left unserved. For the other case the sale is
        // made, so that the lack of a video is the sole reason for not offering one.
        if (missing == Missing::video) {
            support::sell_out_videos();
            robot.serve_until_closed();
        }
        const platform::Look without = settled_result();
        EXPECT_FALSE(game.has_control("Result/Panel/Btn_AD"));
        EXPECT_EQ(box_of(game.control("Result/Panel/Btn_End")), video_box);
        EXPECT_EQ(panel_layout(without), panel_layout(offered));
    }
}

TEST_F(EggDay, OvertimeIsOfferedOnlyForASmallShortfallWithSomethingLeftToSell) {
    start.Sushi_Lv[egg] = 2;  // A bill is 330.
    // One bill of 330 that is 970 short puts this day's target at 1300. The next day played sells
    // 5 times 200 and is 1000 short of 2000, so the limit for the offer lies above 970 and no
    // higher than 1000.
    EXPECT_EQ(play(3, 1), StallRobot::Closing::overtime_offer) << "970 short";
    start.Sushi_Lv[egg] = 0;
    start.Otya_LV = 2;  // A bill is 200.
    EXPECT_EQ(play(5, 5), StallRobot::Closing::result) << "1000 short";
    // The shortfall of 360 would be small enough, but the single egg in stock has been sold and
    // overtime would have nothing to serve.
    EXPECT_EQ(play(0, 1, 1), StallRobot::Closing::result) << "sold out";
}

TEST_F(EggDay, OvertimeSeatsThreeMoreAndIsOfferedOnce) {
    start.Mise_Lv = 2;
    ASSERT_EQ(play(2, 1), StallRobot::Closing::overtime_offer);
    EXPECT_EQ(game.text_of("Cnt"), "×3人");
    game.tap("Btn_AD");
    support::watch_ad(game);
    game.wait(5);
    EXPECT_EQ(robot.view().orders.size(), 3);
    EXPECT_EQ(game.look().music, "Bgm_Zangyou");
    // Closing for the second time must lead to the result. The total is the first bill and three
    // more, 180 + 540 = 720.
    EXPECT_EQ(robot.serve_until_closed(), StallRobot::Closing::result);
    EXPECT_EQ(game.text_of("Uriage/Text"), "720");
    EXPECT_THAT(support::analytics_calls(game), Contains(R"(customEvent ["AD_Serect","Zangyou",true])"));
}

TEST_F(EggDay, DeclinedOvertimeAndAVideoThatFailsBothLeadToTheResult) {
    for (const char* button : {"Btn_End", "Btn_AD"}) {
        ASSERT_EQ(play(0, 1), StallRobot::Closing::overtime_offer);
        support::fail_next_ad();
        game.tap(button);
        game.wait_for_control("Result/Panel/Btn_End");
        EXPECT_EQ(game.text_of("Uriage/Text"), "180");
    }
}

// Leaving a day.

/// What the player has once the home screen has paid out an interrupted day.
int worth(const SaveData& saved) {
    return saved.My_Money + (saved.Yatai_Start ? saved.Yatai_Uriage : 0);
}

TEST_F(EggDay, TheExitDialogPaysABillThatWasLaidDownWhileItWasOpen) {
    enter({.menu = {egg}});
    // The list of orders is also empty before the first guest sits down, so without this wait the
    // next line would be satisfied at once and nobody would be served.
    robot.wait_until([](const StallView& view) { return !view.orders.empty(); });
    robot.serve_until([](const StallView& view) { return view.orders.empty(); });
    game.tap("Btn_Exit");
    EXPECT_TRUE(game.shows_text("＋0"));
    game.wait(2);
    EXPECT_TRUE(game.shows_text("＋180"));
    game.driver().tap(game.look().controls.at(0).centre);
    game.wait_for_scene("S_Serect");
    const SaveData saved = game.record_in_file();
    EXPECT_EQ(saved.My_Money, 180);
    EXPECT_EQ(worth(saved), 180);
    EXPECT_EQ(saved.My_Stamp, 0);
}

/// The notice that a save failed, brought up by leaving for the background while the file cannot be written.
void fail_a_save(support::TestGame& game) {
    const std::filesystem::path temporary = game.folder.path() / "SaveData.tmp";
    std::filesystem::create_directory(temporary);
    testing::internal::CaptureStderr();
    game.run().to_background();
    game.run().to_foreground();
    testing::internal::GetCapturedStderr();
    std::filesystem::remove(temporary);
    game.driver().frames(1);
}

TEST_F(EggDay, EveryWindowOverTheCounterHoldsThePatienceBarsWhileItIsOpen) {
    struct Case {
        const char* window;
        std::function<void()> open;
        const char* answer;
    };
    const Case cases[] = {
        {"the exit question", [&] { game.tap("Btn_Exit"); }, "Btn_No"},
        {"a failed save", [&] { fail_a_save(game); }, "Notice_Ok"},
    };
    const auto patience = [&] { return robot.view().orders.at(0).patience; };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.window);
        open({.menu = {egg}});
        one.open();
        game.wait(0.5);  // Until the order's bubble has popped.
        // The patience is read with the window already open, so it must be exactly equal five
        // seconds later. After the answer it must fall again, which shows that the bar was held
        // and not merely full.
        const float held = patience();
        game.wait(5);
        EXPECT_EQ(patience(), held);
        game.tap_label(localized(one.answer));
        game.wait(5);
        EXPECT_LT(patience(), held);
    }
}

TEST_F(EggDay, ADayThatClosesUnderTheExitQuestionTakesItBackAndEarnsItsStamp) {
    start.Sushi_Lv[egg] = Game_Data::top_level;  // One customer meets the first day's target.
    open({.menu = {egg}});
    robot.serve_until([](const StallView& view) { return view.orders.empty(); });
    game.tap("Btn_Exit");
    game.wait_for_control("Result/Panel/Btn_End", 30);
    EXPECT_FALSE(says("Tyudan_Exit"));
    // Nothing waits for its answer any more, so the next window is told at once.
    fail_a_save(game);
    game.tap_label(localized("Notice_Ok"));
    robot.confirm_result();
    const SaveData saved = game.record_in_file();
    // One egg at the top level with tea comes to 680, which passes the first day's target of 540,
    // so the stamp is earned although the exit question was open when the day closed.
    EXPECT_EQ(std::tuple(saved.My_Stamp, saved.My_Money, saved.Yatai_Start), std::tuple(1, 680, false));
    EXPECT_EQ(game.look().scene, "S_Tark_1");
}

TEST_F(EggDay, EachTapOnTheWayOutWritesTheFileOnceWithWhatAKillThenFinds) {
    // The last story reached but not yet seen, which the way out must not count as seen.
    start.My_Story = Game_Data::Story_Ending;
    enter({.menu = {egg}});
    robot.wait_until([](const StallView& view) { return !view.orders.empty(); });
    robot.serve_until([](const StallView& view) { return view.orders.empty(); });
    game.tap("Btn_Exit");
    game.wait(2);
    support::Replacements writes(game.folder.path(), "SaveData");
    game.tap_label(localized("Btn_Yes"));
    EXPECT_EQ(writes.take(), 1);
    game.kill();
    const SaveData saved = game.record_in_file();
    EXPECT_EQ(std::tuple(saved.My_Money, saved.Yatai_Start, saved.My_Story),
              std::tuple(180, false, Game_Data::Story_Ending));

    play(2, 6);
    // Discards the writes made while the day was played, so that the next count belongs to the
    // collecting tap alone.
    writes.take();
    game.tap("Btn_End");
    EXPECT_EQ(writes.take(), 1);
    game.kill();
    EXPECT_EQ(game.record_in_file().My_Stamp, 3);
}

TEST_F(EggDay, WheneverTheApplicationEndsTheDayIsPaidExactlyOnce) {
    // The order of these moments matters: the comparisons below use it to repeat every step up to
    // the chosen one, so a new moment has to go in at its place in the sequence.
    enum class Moment { at_result, counting, on_bonus, bonus_collected };
    enum class End { quit, background, crash };
    for (const Moment moment :
         {Moment::at_result, Moment::counting, Moment::on_bonus, Moment::bonus_collected}) {
        for (const End end : {End::quit, End::background, End::crash}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(moment) << " " << static_cast<int>(end));
            play(2, 6);
            // This round trip saves the day before anything is confirmed, so even a crash at the
            // result panel finds the 1080 from six bills in the file.
            game.run().to_background();
            game.run().to_foreground();
            if (moment >= Moment::counting) game.tap("Btn_End");
            if (moment >= Moment::on_bonus) game.wait_for_control("Btn_Exit");
            if (moment >= Moment::bonus_collected) game.tap("Btn_Exit");
            if (end == End::background) game.run().to_background();
            end == End::quit ? game.quit() : game.kill();

            // From the first tap on, the stamp and the bonus of 1000 must already be in the file,
            // even while the counts are still running. Before it, the file is worth 1080 and keeps
            // 2 stamps.
            const bool confirmed = moment != Moment::at_result;
            EXPECT_EQ(worth(game.record_in_file()), confirmed ? 1080 + 1000 : 1080);
            EXPECT_EQ(game.record_in_file().My_Stamp, confirmed ? 3 : 2);
        }
    }
}

TEST_F(EggDay, TheBackKeyEndsTheApplicationAndKeepsTheSalesSoFar) {
    enter({.menu = {egg}, .customers = {ordinary, ordinary}});
    // Stops as soon as a bill lies on the counter, with the second customer keeping the day from
    // closing. The 180 is therefore still held as the day's sales and My_Money stays at 0.
    robot.serve_until([](const StallView& view) { return !view.bills.empty(); });
    game.driver().back();
    EXPECT_TRUE(game.run().ended());
    EXPECT_EQ(game.record_in_file().My_Money, 0);
    EXPECT_EQ(worth(game.record_in_file()), 180);
}

}  // namespace
