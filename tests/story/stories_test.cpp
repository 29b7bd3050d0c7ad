/*
 * Plays the stories from their first line to the scene they end in. A table lists, for each story,
 * the answers to give and the lines that must then be read, and the parameterised tests walk
 * through it. The remaining tests stop at a chosen line and look at tints, drawing order,
 * positions, sounds or ads. They share one pattern: a game is started, begin_story changes the
 * scene, and a robot reads on to the line of interest.
 */
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "engine/services/audio.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "support/ads.h"
#include "support/records.h"
#include "support/robot/story.h"

namespace {

using namespace foundation;
namespace robot = support::robot;

// One way through a story: the answers to give, in the order the questions come, and what must be
// read as a result. A story without questions has an empty list.
struct Branch {
    std::vector<int> answers;
    /// The numbers of the lines read and of the answers given, in order: "0 33 1-8".
    std::string lines;
};

struct Tale {
    int number;
    std::vector<Branch> branches;
    /// A line that is followed by movement.
    std::string before_staging;
};

const std::vector<Tale> tales{
    {0,
     {{{0, 0, 0}, "0 33 1-9 11 13 30-32 36 14-18 34 19 26-29"},
      {{1, 0, 1, 0}, "0 33 1-9 11 13 30-32 36 14-18 34 20 21 19 26-29"},
      {{2, 1, 1, 1, 1, 1}, "0 33 1-8 10 12 13 30-32 36 14-18 34 20 21 20 22 20 23 20 24 35 25 27-29"}},
     "S0_36"},
    {1, {{{0}, "0-3 5 7-30"}, {{1}, "0-2 4 6-30"}}, "S1_11"},
    {2, {{{0}, "0-9 11 13-25"}, {{1}, "0-8 10 12-25"}}, "S2_16"},
    {3, {{{0}, "0-2 4 6-23"}, {{1}, "0 1 3 5-23"}}, "S3_21"},
    {4, {{{0}, "0-5 14 6 7 9 11-13"}, {{1}, "0-5 14 6 8 10-13"}}, "S4_1"},
    {5, {{{}, "0-9"}}, "S5_7"},
    {6, {{{0}, "0-11 20 12 15-19"}, {{1}, "0-11 20 13 14 16-19"}}, "S6_1"},
    {7, {{{0}, "0-10 12 14-16"}, {{1}, "0-9 11 13-16"}}, "S7_14"},
    {8, {{{0}, "0-14 16-24"}, {{1}, "0-13 15-24"}}, "S8_13"},
    {9, {{{0}, "0-12 14 16-23"}, {{1}, "0-11 13 15-23"}}, "S9_11"},
    {10, {{{0}, "0-14 16-18 22-26"}, {{1}, "0-13 15 19-26"}}, "S10_9"},
    {11, {{{0}, "0-2 4 6-12"}, {{1}, "0 1 3 5-12"}}, "S11_11"},
};

std::vector<std::string> texts_of(int story, const std::string& lines) {
    std::vector<std::string> texts;
    std::istringstream numbers(lines);
    for (int first = 0; numbers >> first;) {
        int last = first;
        // The dash has to be skipped before reading on, or the 9 of "1-9" would be read as -9.
        if (numbers.peek() == '-') numbers.ignore() >> last;
        for (int line = first; line <= last; ++line)
            texts.push_back(localized(fmt::format("S{}_", story), line));
    }
    return texts;
}

// Needs a started game. Callers follow it with a robot call or a wait, which brings the story to
// the point they want.
void begin_story(int number) {
    Data_Manager::ScreenChange(scenes::story_number(number));
}

class EveryStory : public testing::TestWithParam<Tale> {};

// A line that does not fit the window, like a missing pose or picture, is a fault and fails the run.
TEST_P(EveryStory, IsReadDownEveryBranchInEveryLanguage) {
    const Tale& tale = GetParam();
    for (int language = 1; language <= 5; ++language) {
        // A new game for each language, with the override set before the start.
        support::TestGame game;
        game.options.overrides.language = language;
        game.start(support::beginner_record());
        for (const Branch& branch : tale.branches) {
            begin_story(tale.number);
            EXPECT_EQ(robot::read_story(game, branch.answers), texts_of(tale.number, branch.lines));
            EXPECT_EQ(engine::scene_name(), "S_Serect");
            EXPECT_FALSE(support::shows_interstitial_ad(game));
        }
    }
}

TEST_P(EveryStory, CanBeSkippedInMidStagingAndLeavesNothingRunning) {
    support::TestGame game;
    game.start(support::beginner_record());
    begin_story(GetParam().number);
    // The robot stops at the line before the movement. Reading that line sets the figures going,
    // and 0.3 seconds later a single control is left, so the skip cuts into the staging.
    robot::read_story_until(game, GetParam().before_staging);
    robot::read_line(game);
    game.wait(0.3);
    ASSERT_THAT(game.look().controls, testing::SizeIs(1));

    robot::skip_story(game);
    // Gives a movement or timer left over from the story time to go off after its scene is gone.
    game.wait(15);
    EXPECT_EQ(engine::scene_name(), "S_Serect");
}

// Names each test by its story number, so a failure shows which story it belongs to.
INSTANTIATE_TEST_SUITE_P(, EveryStory, testing::ValuesIn(tales),
                         [](const auto& tale) { return std::to_string(tale.param.number); });

TEST(Opening, WaitsUntilThePlayerHasReadThatADamagedSaveBeganANewGame) {
    support::TestGame game;
    // Valid JSON, but a list where the game expects a record.
    game.folder.write("SaveData", "[1]");
    testing::internal::CaptureStderr();
    game.launch();
    game.wait_for_scene("S_Tark_0");
    testing::internal::GetCapturedStderr();
    // Gives an empty string while the text object does not exist, so it can be called before the
    // talk window is there.
    const auto line = [] {
        const auto text = engine::find_by_name("Text_Serifu");
        return text ? text->get<engine::Text>()->shown_text() : "";
    };
    const auto voiced = [] {
        return std::ranges::count_if(engine::take_heard_sounds(),
                                     [](const std::string& sound) { return sound.starts_with("Kaiwa_"); });
    };
    // Reading the heard sounds also empties the list. This call throws away what came before, so
    // the next count covers only the three seconds of waiting.
    voiced();
    game.wait(3);
    EXPECT_TRUE(game.shows_text(localized("Notice_Save_New")));
    EXPECT_EQ(line(), "");
    EXPECT_EQ(voiced(), 0);

    game.tap_label(localized("Notice_Ok"));
    game.wait_until([&] { return !line().empty(); }, "the first line");
    EXPECT_GT(voiced(), 0);
}

class Story : public testing::Test {
protected:
    Story() { game.start(support::beginner_record()); }

    static engine::Object& puppet(const std::string& name) { return *engine::find_by_name(name); }

    /// Where among all that is drawn a picture of that object is: the later, the nearer.
    std::ptrdiff_t depth_of(std::string_view name) const {
        const auto sprites = game.look().sprites;
        const auto found = std::ranges::find(sprites, name, &platform::Seen::name);
        // A missing picture fails the test here but does not stop it; the position returned is
        // then the one past the last sprite.
        EXPECT_NE(found, sprites.end()) << name;
        return found - sprites.begin();
    }

    support::TestGame game;
};

// White gives 3, so a sum below 2.9 means that the figure is visibly dimmed.
float brightness(engine::Color color) {
    return color.r + color.g + color.b;
}

using support::tint_of;

TEST_F(Story, FiguresAndTheSetStandInTheLightOfTheBackdropAndBubblesDoNot) {
    begin_story(2);  // at night, with Shiori up on the steps, far from the stall's lanterns
    robot::read_story_until(game, "S2_0");
    // The backdrop already has the light painted in, so it keeps its own colours, and the speech
    // bubble has to stay readable. Figures and set pieces are tinted by where they stand.
    EXPECT_EQ(tint_of("Quay_Night"), engine::white);
    EXPECT_EQ(tint_of("Player/Hukidashi"), engine::white);
    const engine::Color at_the_counter = tint_of("Player");
    const engine::Color on_the_steps = tint_of("Onnna");
    EXPECT_EQ(tint_of("Stall_Front"), at_the_counter);
    EXPECT_LT(brightness(at_the_counter), 2.9F);
    EXPECT_LT(brightness(on_the_steps), brightness(at_the_counter) - 0.5F);
    EXPECT_GT(at_the_counter.r, at_the_counter.b) << "the lanterns are warm";
    EXPECT_GT(on_the_steps.b, on_the_steps.r) << "the moon is cold";

    begin_story(10);
    robot::read_story_until(game, "S10_1");
    for (const char* lit : {"Player", "Neko", "Taisyou", "Stall_Front"})
        EXPECT_EQ(tint_of(lit), engine::white) << lit;
}

TEST_F(Story, AMemoryLightsTheFiguresInItsOwnHour) {
    begin_story(1);  // at dusk, remembering a summer's day
    robot::read_story_until(game, "S1_11");
    const engine::Color dusk = tint_of("Neko");
    EXPECT_LT(dusk.b, 0.9F);
    // By this line the story is inside the memory, and the dusk tint must have given way to full
    // light.
    robot::read_story_until(game, "S1_15");
    EXPECT_EQ(tint_of("Neko"), engine::white);
    EXPECT_EQ(tint_of("Taisyou"), engine::white);
}

TEST_F(Story, ReplayedFromTheListEndsWithOneInterstitial) {
    // This flag is what makes the end of a story show an ad. It is used up when the ad comes, so
    // no second one follows.
    Game_Data::state().AD_Inter = true;
    begin_story(11);
    game.wait_for_control("Btn_Skip");
    game.tap("Btn_Skip");

    EXPECT_FALSE(Game_Data::state().AD_Inter);
    support::close_ad(game);
    game.wait_for_scene("S_Serect");
    EXPECT_FALSE(support::shows_interstitial_ad(game));
}

TEST_F(Story, TheLastLeadsToTheCreditsOnceTheyAreEarnedWhetherReadOrSkipped) {
    for (const bool skipped : {false, true}) {
        Game_Data::state().Ending_Start = true;
        Game_Data::state().AD_Inter = true;
        begin_story(11);
        // Both arms of the conditional must have type void, hence the cast on the robot's result.
        skipped ? robot::skip_story(game) : static_cast<void>(robot::read_story(game));
        EXPECT_EQ(engine::scene_name(), "S_Ending");
        // The way to the credits shows no ad and leaves the flag raised.
        EXPECT_TRUE(Game_Data::state().AD_Inter);
    }
}

TEST_F(Story, ALinesEndCompletesTheWalkBesideItButNotAFreeOne) {
    begin_story(0);
    // Here the walk belongs to the line: the tap that completes the text also puts the player at
    // the end of the path.
    robot::read_story_until(game, "S0_28");
    EXPECT_GT(puppet("Player").position.x, 2);
    game.tap("Tark/Btn_Put");
    EXPECT_EQ(puppet("Player").position, (engine::Vec2{0.05F, 0.92F}));
    EXPECT_TRUE(game.shows_sprite("Player/Front"));
    robot::skip_story(game);

    begin_story(9);
    // This walk is free of the line. After the line is read she is still on her way, and she
    // reaches -7 in her own time.
    robot::read_story_until(game, "S9_21");
    robot::read_line(game);
    EXPECT_GT(puppet("Onnna").position.x, -4);
    game.wait(2);
    EXPECT_EQ(puppet("Onnna").position.x, -7);
}

TEST_F(Story, TapsDoNotHurryTheWaitForSnow) {
    begin_story(3);
    robot::read_story_until(game, "S3_21");
    robot::read_line(game);
    // Twelve seconds of taps must not bring the button back; it returns within the next half
    // second. The taps go to a bare point on the screen, since there is no button to aim at.
    for (int half_seconds = 0; half_seconds < 24; ++half_seconds) {
        game.driver().tap({288, 900});
        game.wait(0.5);
    }
    EXPECT_FALSE(game.has_control("Tark/Btn_Put"));
    EXPECT_TRUE(game.shows_sprite("Danbo/Kasa"));
    game.wait(0.5);
    EXPECT_TRUE(game.has_control("Tark/Btn_Put"));
}

TEST_F(Story, ThePlayerChangesSidesOfTheCounter) {
    begin_story(0);
    robot::read_story_until(game, "S0_4");
    // At first the player is drawn over the stools and the stall's front, on the customers' side.
    // Later he is drawn between the stall's back and front, behind the counter.
    EXPECT_GT(depth_of("Player"), depth_of("Stools"));
    EXPECT_GT(depth_of("Stools"), depth_of("Stall_Front"));
    robot::read_story_until(game, "S0_29");
    EXPECT_LT(depth_of("Player"), depth_of("Stall_Front"));
    EXPECT_GT(depth_of("Player"), depth_of("Stall_Back"));
}

TEST_F(Story, TheChaseGoesOnForAsLongAsTheLastLineStands) {
    begin_story(11);
    robot::read_story_until(game, "S11_12");
    game.tap("Tark/Btn_Put");
    game.wait(10);
    // The run repeats within 2.4 seconds: after half of that he is somewhere else, after all of it
    // back at the same place. The ten seconds before show that it has not died down.
    const engine::Vec2 place = puppet("Taisyou").position;
    game.wait(1.2);
    EXPECT_GT(distance(puppet("Taisyou").position, place), 0.5);
    game.wait(1.2);
    EXPECT_LT(distance(puppet("Taisyou").position, place), 0.1);
}

}  // namespace
