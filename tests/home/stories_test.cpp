/*
 * Checks the story panel with its stamp card, its day details and its list of stories, and then
 * the odd job that is sometimes offered at home. Stories finds list entries by their title and
 * drags until one is in reach, while OddJob comes home repeatedly until the offer turns up. Both
 * drive the game through its controls and compare the screen with the save record and the shared
 * Game_Data state.
 */
#include <set>

#include "engine/core/scene.h"
#include "home/at_home.h"
#include "support/ads.h"
#include "support/robot/story.h"

namespace {

using namespace foundation;

class Stories : public AtHome {
protected:
    /// Drags the list up until the entry is within reach.
    engine::Vec2 scroll_to(const std::string& title) {
        // Looks afresh after each drag, because the entries move. A drag starts on an entry's own
        // button and goes 160 up, so the tests that scroll also depend on a drag not counting as a
        // tap. After ten drags without a match it throws, which ends the test.
        for (int drags = 0; drags < 10; ++drags) {
            for (const auto& control : game.look().controls) {
                if (control.name() == "Btn_Ok" && control.content == title) return control.centre;
            }
            const engine::Vec2 from = game.control("Btn_Ok").centre;
            game.drag(from, from - engine::Vec2{0, 160});
        }
        throw std::runtime_error("no entry " + title);
    }
};

TEST_F(Stories, TheStampCardFollowsTheNewestStamp) {
    // `first_day` is the day on field 0 and `popped` the field whose mark is enlarged. With 7
    // stamps the card starts at day 5 and field 2 pops, as 5 + 2 = 7. The start stays at 36 from
    // 37 stamps on, so the last field is day 45 and with 50 stamps every field is marked.
    struct Case {
        int stamps, first_day, popped;
    };
    start(support::middling_record());
    for (const auto [stamps, first_day, popped] :
         {Case{3, 0, 3}, {5, 5, 0}, {7, 5, 2}, {36, 35, 1}, {37, 36, 1}, {40, 36, 4}, {50, 36, 0}}) {
        SCOPED_TRACE(stamps);
        record().My_Stamp = stamps;
        revisit();
        game.tap("Btn_Stroy");
        // The enlargement is looked for 0.08 seconds after the tap, so the result depends on this
        // short wait.
        game.wait(0.08);
        for (int field = 0; field < 10; ++field) {
            const int day = first_day + field;
            const std::string name = "Stamp_" + std::to_string(field);
            const auto mark = engine::find_by_name(name)->child("Dot");
            EXPECT_EQ(mark->active(), day <= stamps) << name;
            EXPECT_EQ(mark->scale.x > 1, field == popped) << name;
            EXPECT_EQ(game.text_of(name + "/Day"),
                      day == 0 ? localized("Hajime") : "第" + std::to_string(day) + "天");
        }
    }
}

TEST_F(Stories, AFieldTellsItsDaysTargetAndReward) {
    // Counts the rows of the details by their background sprites, in either of the two looks, so a
    // row is found whatever text it holds.
    const auto rows = [&] {
        return std::ranges::count_if(game.look().sprites, [](const auto& seen) {
            return seen.path.find("/Mokuhyou/") != std::string::npos &&
                   (seen.content.ends_with("/Cell") || seen.content.ends_with("/Cell_Off"));
        });
    };
    start(support::middling_record());
    press("Btn_Stroy");
    press("Stamp_1");
    EXPECT_EQ(game.text_of("Mokuhyou/Text"), "6,000");
    EXPECT_EQ(game.text_of("Kyaku/Text"), "×5");
    EXPECT_EQ(game.text_of("Bonus_Money/Text"), "2,000");
    EXPECT_FALSE(game.has_control("Btn_Next"));
    EXPECT_EQ(rows(), 3);
    press("Btn_Exit");
    press("Stamp_5");
    EXPECT_EQ(game.text_of("Bonus_Story/Text"), localized("Story_7"));
    EXPECT_FALSE(shows("Bonus_Money"));
    press("Btn_Exit");
    // A day without a reward has no reward row at all.
    press("Stamp_2");
    EXPECT_EQ(game.text_of("Mokuhyou/Text"), "6,300");
    EXPECT_EQ(rows(), 2);
}

TEST_F(Stories, OnlyAStoryThatWasToldCanBeWatchedAgainAndADragChoosesNone) {
    start(support::middling_record());
    press("Btn_Stroy");
    // An untold story is listed under question marks, and tapping it neither offers Btn_1 nor
    // gives its title away.
    game.driver().tap(scroll_to("？？？"));
    EXPECT_FALSE(game.has_control("Btn_1"));
    EXPECT_FALSE(game.shows_text(localized("Story_7")));

    game.driver().tap(scroll_to(localized("Story_6")));
    press("Btn_0");
    // Declining with Btn_0 must leave the flag alone; watching with Btn_1 sets it.
    EXPECT_FALSE(Game_Data::state().AD_Inter);
    game.driver().tap(scroll_to(localized("Story_6")));
    game.tap("Btn_1");
    EXPECT_TRUE(Game_Data::state().AD_Inter);
    game.wait_for_scene("S_Tark_5");
}

TEST_F(Stories, TheEndingIsNewUntilItIsTapped) {
    SaveData saved = support::complete_record();
    saved.Gest_Ending_New = true;
    start(saved);
    press("Btn_Stroy");
    const auto badges = [&] {
        return std::ranges::count_if(game.look().sprites,
                                     [](const auto& seen) { return seen.name() == "Badge"; });
    };
    const engine::Vec2 ending = scroll_to(localized("Story_12"));
    EXPECT_EQ(badges(), 2) << "on the entry, and on the button beneath the panel";
    game.driver().tap(ending);
    // The story is declined here, so it is the tap on the entry that clears the mark, not the
    // watching.
    press("Btn_0");
    press("Btn_Exit");
    EXPECT_FALSE(record().Gest_Ending_New);
    EXPECT_EQ(badges(), 0);

    press("Btn_Stroy");
    EXPECT_EQ(badges(), 0);
    game.driver().tap(scroll_to(localized("Story_12")));
    game.tap("Btn_1");
    game.wait_for_scene("S_Ending");
}

TEST_F(Stories, AFinaleThatTheDaysResultNeverLedIntoIsTheFinaleWhenChosenFromTheList) {
    SaveData saved = support::complete_record();
    saved.My_Story = Game_Data::Story_Ending;
    start(saved);
    press("Btn_Stroy");
    EXPECT_FALSE(game.shows_text(localized("Story_12")));
    game.driver().tap(scroll_to(localized("Story_11")));
    game.tap("Btn_1");
    game.wait_for_scene("S_Tark_11");
    game.run().to_background();
    // The record is read from the file while the game is in the background, before the story has
    // been played to its end.
    EXPECT_EQ(game.record_in_file().My_Story, Game_Data::Story_Ending + 1) << "once it has begun";
    game.run().to_foreground();
    support::robot::skip_story(game);
    EXPECT_EQ(game.look().scene, "S_Ending");
    // An ordinary replay sets this flag, but the finale watched for the first time leaves it
    // unset.
    EXPECT_FALSE(Game_Data::state().AD_Inter);
}

class OddJob : public AtHome {
protected:
    bool offered() const { return game.has_control("Btn_Setumei_set"); }
    /// Comes home until the job is on offer, and counts the visits.
    int visit_until_offered() {
        // Stops after 20 visits. The last visit is not checked for an offer, so 20 is returned
        // both when none came and when it came only then.
        int visits = 0;
        do revisit();
        while (++visits < 20 && !offered());
        return visits;
    }
};

TEST_F(OddJob, IsOfferedFromTheSeventhStampAndGoesWhenDeclined) {
    start(support::beginner_record());
    record().My_Stamp = 6;
    EXPECT_EQ(visit_until_offered(), 20);
    record().My_Stamp = 7;
    visit_until_offered();
    press("Btn_Setumei_set");
    press("Btn_0");
    EXPECT_FALSE(offered());
    EXPECT_EQ(record().My_Money, 0);
}

TEST_F(OddJob, PaysWhatItAnnouncesWithOrWithoutAnAd) {
    constexpr int jobs = 30;
    start(support::middling_record());
    std::set<int> wages;
    int visits = 0;
    int ads = 0;
    for (int job = 0; job < jobs; ++job) {
        visits += visit_until_offered();
        // Taken before the job is accepted, so that the difference after Btn_0 is the whole wage,
        // whether or not an ad came in between.
        const int before = record().My_Money;
        press("Btn_Setumei_set");
        press("Btn_1");
        if (support::shows_interstitial_ad(game)) {
            support::close_ad(game);
            ++ads;
        }
        const std::string announced = game.text_of("Massage/Text");
        press("Btn_0");
        const int wage = record().My_Money - before;
        EXPECT_THAT(announced, testing::StartsWith("[＋" + std::to_string(wage) + "]\n"));
        EXPECT_FALSE(offered());
        wages.insert(wage);
    }
    EXPECT_EQ(counter(), thousands(record().My_Money));
    // The set is sorted and free of duplicates, so this holds only if the 30 jobs paid each of the
    // five wages at least once and nothing else.
    EXPECT_THAT(wages, testing::ElementsAre(300, 400, 500, 600, 700));
    // More visits than jobs means that at least one visit brought no offer. The next two checks
    // likewise want some jobs with an ad and some without.
    EXPECT_GT(visits, jobs);
    EXPECT_GT(ads, 0);
    EXPECT_LT(ads, jobs);
}

}  // namespace
