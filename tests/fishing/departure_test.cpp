/*
 * Follows a departure from the home screen through the panel that sets the depth and takes the
 * fare, and through the card that sails for one chosen fish. Money is read both in the running
 * game's record and in the saved file, to tell when a fare is taken and that it is kept. Changes
 * to `saved` count only from the next start, while changes to game.record() act on the game that
 * is running. The amounts and times lie just on either side of a limit.
 */
#include "engine/core/log.h"
#include "fishing/departure/rest_clock.h"
#include "fishing_game.h"

namespace fishing {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Departure : public FishingGame {
protected:
    void open() {
        start_at_home();
        game.tap("Btn_Turi");
    }
    std::vector<std::string> fish_listed() const {
        std::vector<std::string> names;
        // Keeps what follows the last slash, as in "Sakana_14_0". Without a slash, rfind gives
        // npos, which wraps to 0 when 1 is added, and the whole name is kept.
        for (const auto& seen : sprites_at("Window/Sakana"))
            names.push_back(seen.content.substr(seen.content.rfind('/') + 1));
        return names;
    }
};

TEST_F(Departure, OpensOnTheLastDepthAndGoesNoDeeperThanTheBoat) {
    saved.Hune_Lv = 2;
    saved.Serect_Omori = 1;
    // Level 0 marks a fish as caught, so it alone is pictured and the other places show
    // "Sakana_null".
    saved.Sakana_Lv[Game_Data::fish_position(14)] = 0;
    open();
    EXPECT_EQ(game.text_of("Text_M"), "水深 〜50m");
    EXPECT_EQ(game.text_of("Text_Money"), "（1次　1,000）");
    EXPECT_THAT(fish_listed(), ElementsAre("Sakana_null", "Sakana_14_0", "Sakana_null", "Sakana_null"));

    game.tap("Btn_L");
    EXPECT_FALSE(game.has_control("Btn_L"));
    // From depth 0 two steps lead to depth 2, the boat's own level, where the button to the right
    // disappears.
    game.tap("Btn_R");
    game.tap("Btn_R");
    EXPECT_FALSE(game.has_control("Btn_R"));
    EXPECT_TRUE(game.shows_sprite("Omori_2"));

    game.tap("Btn_Start");
    EXPECT_FALSE(game.has_control("Btn_Turi"));
    game.wait_for_scene("G_Turi");
    // The fare of 1,500 is taken from 10,000 on departure and is already in the file, so closing
    // the game at sea would not give it back.
    EXPECT_EQ(game.record_in_file().My_Money, 8500);
    EXPECT_EQ(game.record_in_file().Serect_Omori, 2);
}

TEST_F(Departure, RefusesADeepTripThatCannotBePaid) {
    saved.Hune_Lv = saved.Serect_Omori = 1;
    saved.My_Money = 999;
    open();
    EXPECT_TRUE(says("Btn_TuriNo"));
    game.tap("Btn_Start");
    // A second is left for a departure that must not happen; checking at once would prove nothing.
    game.wait(1);
    EXPECT_TRUE(game.has_control("Btn_Start"));
    EXPECT_EQ(game.record().My_Money, 999);
}

TEST_F(Departure, GivesThePennilessTheShallowestTripForAVideo) {
    saved.My_Money = 499;
    open();
    game.tap("Btn_Start");
    game.tap("Btn_0");

    // Has to be set before the tap that asks for the video.
    support::fail_next_ad();
    game.tap("Btn_Start");
    game.tap("Btn_1");
    game.wait(1);
    ASSERT_TRUE(says("Btn_Ad_Omori")) << "a refusal and a failed video both leave the panel as it was";

    // The robot sets out from the home screen, so the panel is closed first.
    game.tap("Btn_Exit");
    robot::depart(game, 0);
    EXPECT_EQ(game.record().My_Money, 499);
    EXPECT_THAT(support::analytics_calls(game), Contains(R"(customEvent ["AD","Reword5",1])").Times(2));
}

TEST_F(Departure, LetsThePennilessSailWhenThereIsNoVideo) {
    saved.My_Money = 0;
    open();
    support::sell_out_videos();
    game.tap("Btn_Start");
    game.tap("Btn_1");
    game.wait_for_scene("G_Turi");
}

class TargetFish : public FishingGame {
protected:
    // Replaces the whole record, including the stamps and the money that the base class has set.
    TargetFish() { saved = support::middling_record(); }

    // Taps the card and tells whether the choice of fish came up. When it did, it stays open for
    // the steps that follow.
    bool opens() {
        game.tap("Btn_Target_Fish");
        return says("S_S_Pick");
    }
    /// The clock runs on in the background, where no frames need be played.
    void come_back_after(double seconds) {
        game.run().to_background();
        game.wait(seconds);
        game.run().to_foreground();
        // One frame lets the card take in the new time before a test reads it.
        game.driver().frames(1);
    }
};

TEST_F(TargetFish, WaitsForFifteenStampsTheCheapestPriceAndAVideo) {
    saved.My_Stamp = 14;
    start_at_home();
    EXPECT_FALSE(game.has_control("Btn_Target_Fish"));

    saved.My_Stamp = 15;
    saved.My_Money = 499;
    start_at_home();
    EXPECT_TRUE(says("S_S_kanenai"));
    EXPECT_FALSE(opens());

    support::sell_out_videos();
    game.record().My_Money = 500;
    game.wait(0.1);
    EXPECT_TRUE(says("Btn_ad_jyunbi"));
    EXPECT_FALSE(opens());
}

TEST_F(TargetFish, SailsToTheFishAndThenRestsForSixHours) {
    constexpr int salmon = 12;
    start_at_home();
    robot::depart_for(game, salmon);
    EXPECT_EQ(game.record_in_file().My_Money, 18'000);
    EXPECT_EQ(game.record_in_file().Serect_Omori, 3);
    EXPECT_TRUE(game.shows_sprite("Sakana_12_0")) << "the badge";

    robot::cast_while_possible(game);
    const auto& fishes = trip().sakana_get;
    // The bound of 40 % lies between the 67 % of a trip for salmon and the 29 % of another. The
    // division drops the remainder: of 27 fish, more than 10 must be salmon.
    EXPECT_GT(std::ranges::count(fishes, salmon, &Catch::sakana), std::ssize(fishes) * 2 / 5)
        << "12 in 18 are salmon, against 4 in 14 on another trip";
    robot::fish_until_home(game);
    EXPECT_FALSE(Game_Data::state().Serect_Ad);
    // The prefix admits 05:50:00 to 05:59:59, which leaves up to ten minutes for the journey.
    EXPECT_THAT(game.text_of("Text_Time"), testing::StartsWith("休息剩余 05:5"));

    const int64_t left = *rest_left(game.record().Sakana_Serect_Time, ticks_of(engine::now()));
    // Two seconds before the end the card still rests. Three more are needed, not two, because the
    // second at which 0 is left still counts as rest.
    come_back_after(static_cast<double>(left - 2));
    EXPECT_TRUE(says("S_S_kyuukei"));
    EXPECT_FALSE(opens());
    come_back_after(3);
    expect_rested();
    EXPECT_TRUE(opens());
}

TEST_F(TargetFish, RestsNoLongerThanSixHoursWhenTheClockLiesBehindTheLastTrip) {
    // Even a rest that seems to begin in 2096 has to end after six hours of waiting, so the time
    // left cannot rest on the stored moment alone.
    for (const int64_t began_at : {1'811'808'000'000LL, 4'000'000'000'000LL}) {  // 2027-06-01, 2096
        saved.Sakana_Serect_Time = ticks_of({.utc_milliseconds = began_at});
        start_at_home();
        EXPECT_EQ(game.text_of("Text_Time"), foundation::localized("S_S_kyukeiowari") + "06:00:00");
        EXPECT_FALSE(opens());
        come_back_after(6 * 3600 + 1);
        EXPECT_TRUE(opens()) << began_at;
        EXPECT_THAT(engine::take_faults(), testing::IsEmpty());
    }
}

TEST_F(TargetFish, CostsNothingUntilTheVideoHasBeenShown) {
    // Enough for a fare of 500 but one short of 1,000, so one page can be paid for and another
    // cannot.
    saved.My_Money = 999;
    saved.Sakana_Lv[1] = -1;
    start_at_home();
    ASSERT_TRUE(opens());
    EXPECT_FALSE(game.has_control("Page_1/Btn_OK")) << "a fish that was never caught";

    game.tap("Page_4/Btn_OK");
    EXPECT_TRUE(says("Btn_TuriNo"));
    game.tap("Btn_Start");
    game.tap("Btn_Exit");

    game.tap("Page_0/Btn_OK");
    support::fail_next_ad();
    game.tap("Btn_Start");
    game.wait(1);
    EXPECT_EQ(game.record().My_Money, 999);
    EXPECT_EQ(game.record().Sakana_Serect_Time, 0);

    // The panel has outlived the failed video, so the same trip is asked for again without a new
    // choice of fish. Now the 500 are taken.
    game.tap("Btn_Start");
    support::close_ad(game);
    game.wait_for_scene("G_Turi");
    EXPECT_EQ(game.record().My_Money, 499);
}

}  // namespace
}  // namespace fishing
