/*
 * Plays trips from departure or first cast to the booked catch, and breaks them off in the ways a
 * player can. The catch gathers in the trip's own list while the scene lives, and reaches the
 * saved file at the result, on going to the background or when the game closes. The tests compare
 * that list, the record in memory and the file, to see that no fish is lost or booked twice.
 * Offers come between casts and depend on load, stamina and videos, so they are reached by playing
 * casts until one appears.
 */
#include <map>

#include "engine/services/audio.h"
#include "fishing_game.h"
#include "platform/stand_in/analytics.h"

namespace fishing {
namespace {

using engine::Vec2;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class WholeTrip : public FishingGame {
protected:
    /// The file must be `before` with those fish booked, each species at level 0 or newly raised to 1.
    void expect_booked(const SaveData& before, const std::vector<Catch>& fishes) {
        // Works out the expected slices from the rule tables instead of calling the booking code,
        // so that the two check each other. The order of the fish matters, because the level may
        // rise in the middle of the list.
        std::vector<int> slices = before.Kirimi_Cnt;
        std::map<int, int> caught;
        for (const auto [id, rare] : fishes) {
            // Counts the fish before choosing its level, so the one that completes the level is
            // already paid at the new one. Fish 14 needs 21: twenty pay at level 0 and the next at
            // level 1.
            const int level = ++caught[id] >= Game_Data::Sakana_Lv_Cnt[id][0] ? 1 : 0;
            for (const int sushi : Game_Data::Sakana_Sushi_Get[id]) {
                slices[sushi] += Game_Data::Sushi_Kirimi[sushi][level] * (rare ? 3 : 1);
            }
        }
        const SaveData after = game.record_in_file();
        EXPECT_EQ(after.Kirimi_Cnt, slices);
        for (const int id : Game_Data::Sakana_List) {
            const int needed = Game_Data::Sakana_Lv_Cnt[id][0];
            // A fish that was not caught is entered here with 0, and must still stand at level -1.
            const int count = caught[id];
            EXPECT_EQ(after.Sakana_Lv[Game_Data::fish_position(id)], count == 0        ? -1
                                                                     : count >= needed ? 1
                                                                                       : 0)
                << id;
            // A level-up starts the count again: 23 of a fish that needs 21 leave level 1 and a
            // count of 2.
            EXPECT_EQ(after.Sakana_Cnt[Game_Data::fish_position(id)],
                      count >= needed ? count - needed : count)
                << id;
        }
        // Begins at 1, so entry 0 is not checked. A single slice is enough to unlock a sushi at
        // level 0.
        for (size_t sushi = 1; sushi < slices.size(); ++sushi) {
            EXPECT_EQ(after.Sushi_Lv[sushi], slices[sushi] > 0 ? 0 : -1) << sushi;
        }
    }
};

TEST_F(WholeTrip, AtTheShallowestAndTheDeepestSinkerBooksWhatWasCaught) {
    for (const int depth : {0, 6}) {
        SCOPED_TRACE(depth);
        saved.Hune_Lv = depth;
        start_at_home();
        robot::depart(game, depth);
        robot::cast_while_possible(game);
        // A copy, because the trip belongs to the scene at sea, which is gone once the game is
        // home and the booking is compared.
        const std::vector<Catch> fishes = trip().sakana_get;
        // Five casts with every hook filled: 15 fish at depth 0, where a cast brings up three.
        EXPECT_THAT(fishes, SizeIs(5 * Game_Data::Turibari_Max[depth]));
        for (const Catch fish : fishes) EXPECT_EQ(Game_Data::Omori_List[fish.sakana], depth);
        EXPECT_TRUE(game.shows_sprite("Happy_0") || game.shows_sprite("Happy_1"));

        robot::fish_until_home(game);
        expect_booked(saved, fishes);
        EXPECT_EQ(game.record().My_Money, saved.My_Money - Game_Data::Price_Omori[depth]);
        EXPECT_TRUE(game.has_control("Btn_Turi"));
    }
}

TEST_F(WholeTrip, WithoutACatchEndsWhenTheStaminaDoes) {
    saved.My_Stamp = 2;
    start_at_sea();
    EXPECT_FALSE(game.has_control("Btn_Exit")) << "a beginner cannot cut a trip short";
    robot::cast_while_possible(game, {.catch_nothing = true});
    EXPECT_THAT(trip().sakana_get, IsEmpty());
    // The pictures of the rice balls stand for stamina, and all are switched off by now.
    EXPECT_THAT(sprites_at("Onigiri_On"), Each(Field(&platform::Seen::content, "Sprite/UI/Onigiri_Off")));
    EXPECT_TRUE(game.shows_sprite("Sad_0"));
    leave_result_alone();
}

TEST_F(WholeTrip, KeepsItsCatchAboardEveryBoat) {
    for (int boat = 0; boat <= Game_Data::Hune_Lv_Max; ++boat) {
        SCOPED_TRACE(boat);
        saved.Hune_Lv = boat;
        start_at_sea();
        // Granted directly, without offer or video, so that the extra boat is there to be loaded
        // too.
        manager().grant(Offer::boat);
        // As many as the lightest fish would make, in all the shapes that the boat can reach.
        size_t dropped = 0;
        for (const bool extra : {false, true}) {
            // On the first boat this makes 180 / 10 = 18 fish, and 100 / 10 = 10 more on its extra
            // boat.
            const int capacity = (extra ? Game_Data::Tuika_Omosa_Lv : Game_Data::Hune_Omosa_Lv)[boat];
            for (int i = 0; i < capacity / 10; ++i, ++dropped) {
                // Goes straight to the pile, past the trip's list, which is why these fish are
                // counted apart in `dropped`. The species rotate through the first four on the
                // smallest boat, and through four more for each larger one.
                engine::find_by_type<Sakana_Get_Gloop>()->Sakana_Get(
                    Game_Data::Sakana_List[i % (4 * boat + 4)], extra, false);
                game.wait(0.5);
            }
        }
        // The boats slide away with their piles, and come back.
        robot::cast(game);
        game.wait(1);

        size_t aboard = 0;
        for (const auto& [hull_name, pile] :
             {std::pair{"Hune_" + std::to_string(boat), "Hune_Gloop/Sakana_Hune"},
              {"Hune_Tuika", "Kobune_Gloop/Sakana_Hune"}}) {
            const platform::Seen hull = sprites_at(hull_name).at(0);
            // Screen y grows downwards, so adding half the height gives the lower edge of the
            // hull. A fish above it has a smaller y, and the difference taken below is positive.
            const float keel = hull.centre.y + hull.size.y / 2;
            for (const auto& fish : sprites_at(pile)) {
                EXPECT_LT(std::abs(fish.centre.x - hull.centre.x), hull.size.x / 2);
                EXPECT_THAT(keel - fish.centre.y, testing::AllOf(testing::Gt(40), testing::Lt(260)))
                    << "pixels";
                ++aboard;
            }
        }
        // The cast has added its own fish to those that were dropped. A fish that fell off or was
        // drawn elsewhere would be missing from the sum or fail the bounds above.
        EXPECT_EQ(aboard, dropped + trip().sakana_get.size());
    }
}

class Offers : public FishingGame {
protected:
    Offers() { saved = support::complete_record(); }

    void reach(Offer offer) {
        // Four casts of top-level fish fill the largest boat, and five of small ones leave room in the
        // smallest.
        saved.Hune_Lv = offer == Offer::boat ? 6 : 0;
        // Weight grows with level, so one level for all species makes the load predictable.
        std::ranges::fill(saved.Sakana_Lv, offer == Offer::boat ? 4 : 0);
        start_at_sea();
        robot::cast_while_possible(game,
                                   {.wanted = offer == Offer::boat ? std::vector<int>{} : std::vector{2, 3}});
        ASSERT_TRUE(says(offer == Offer::boat ? "Ad_Tuika" : "Ad_onigiri"));
    }
};

TEST_F(Offers, BothCanBeTakenInOneTripButEachOnlyOnce) {
    reach(Offer::boat);
    const int on_the_boat = trip().omosa_cnt;
    game.tap("Btn_1");
    support::watch_ad(game);
    EXPECT_TRUE(says("Ad_Get_hune"));
    game.tap("Btn_0");
    EXPECT_EQ(game.text_of("Omosa_Tuika/Text"), "×0/550");

    // Four of the five casts were spent on filling the boat. This plays the fifth, and the stamina
    // offer follows.
    robot::cast_while_possible(game);
    ASSERT_TRUE(says("Ad_onigiri"));
    game.tap("Btn_1");
    support::close_ad(game);
    game.tap("Btn_0");
    EXPECT_EQ(trip().tairyoku_cnt, 2);

    robot::cast_while_possible(game);
    EXPECT_TRUE(at_result());
    // The five casts of a full stamina and the two from the rice balls, with nine hooks each.
    EXPECT_THAT(trip().sakana_get, SizeIs(7 * 9));
    // Since the extra boat was granted, new fish have weighed on that one alone.
    EXPECT_EQ(trip().omosa_cnt, on_the_boat);
    const auto calls = support::analytics_calls(game);
    EXPECT_THAT(calls, Contains(R"(customEvent ["AD_Serect","Omosa",true])"));
    EXPECT_THAT(calls, Contains(R"(customEvent ["AD_Serect","Onigiri",true])"));
}

TEST_F(Offers, ThatComeToNothingEndTheTripWithItsCatch) {
    enum class Way { declined, video_failed, video_missing };
    for (const Offer offer : {Offer::boat, Offer::stamina}) {
        for (const Way way : {Way::declined, Way::video_failed, Way::video_missing}) {
            SCOPED_TRACE(testing::Message()
                         << "offer " << static_cast<int>(offer) << ", way " << static_cast<int>(way));
            reach(offer);
            // Both ways are set only after the offer has come up. Without videos from the start,
            // it would not have been made at all.
            if (way == Way::video_failed) support::fail_next_ad();
            if (way == Way::video_missing) support::sell_out_videos();
            game.tap(way == Way::declined ? "Btn_0" : "Btn_1");
            game.wait(0.5);
            EXPECT_TRUE(at_result());
            // The record began with slices of its own, so the file has to differ from them, not
            // merely hold some.
            EXPECT_NE(game.record_in_file().Kirimi_Cnt, saved.Kirimi_Cnt);
        }
    }
}

TEST_F(Offers, AreNotMadeWithoutAVideo) {
    start_at_sea();
    support::sell_out_videos();
    robot::cast_while_possible(game);
    EXPECT_TRUE(at_result());
    // Stamina is left over, so it was the full boat that ended the trip, with no offer in between.
    EXPECT_GT(trip().tairyoku_cnt, 0);
}

TEST_F(Offers, DoNotBringBackTheCastButtonOnceTheTripIsQuit) {
    reach(Offer::stamina);
    game.tap("Btn_1");
    support::close_ad(game);
    game.tap("Btn_0");
    game.tap("Top/Btn_Exit");
    game.tap("Btn_0");
    // Long enough for a late return of the cast button to show itself, after stamina was granted
    // and the trip quit at once.
    game.wait(1.5);
    EXPECT_TRUE(at_result());
    EXPECT_FALSE(game.has_control("Btn_Tap"));
}

TEST_F(Offers, DeclinedUnderTheQuitQuestionTakeTheQuestionAwayWithTheTrip) {
    saved.Hune_Lv = 0;
    std::ranges::fill(saved.Sakana_Lv, 0);
    start_at_sea();
    // The quit button comes back while the vendor is still rowing in.
    robot::cast_while_possible(game, {.wanted = {2, 3}, .interruption = [&](const platform::Look& look) {
                                          const auto rows_in = [](const platform::Seen& seen) {
                                              return seen.content.ends_with("Hune_Uriko");
                                          };
                                          if (!std::ranges::any_of(look.sprites, rows_in)) return false;
                                          game.tap("Top/Btn_Exit");
                                          return true;
                                      }});
    ASSERT_TRUE(says("TuriSyuryo"));
    game.wait(1.5);
    ASSERT_TRUE(says("Ad_onigiri"));
    game.tap("Btn_0");
    game.wait(0.5);
    EXPECT_FALSE(says("TuriSyuryo"));
    // ElementsAre takes the whole list: the exit button of the result must be the only control
    // left.
    EXPECT_THAT(game.look().controls,
                testing::ElementsAre(Field(&platform::Seen::path, "Canvas/Result/Btn_Exit")));
}

class Leaving : public FishingGame {};

TEST_F(Leaving, ByTheQuitButtonIsFinalHoweverLongTheQuestionWaits) {
    for (const double hesitation : {0.0, 1.5, 6.0}) {
        SCOPED_TRACE(hesitation);
        start_at_sea();
        robot::cast(game);
        game.tap("Top/Btn_Exit");
        game.wait(hesitation);
        EXPECT_FALSE(game.has_control("Btn_Tap")) << "the question lies over the cast button";
        game.tap("Btn_0");
        game.wait(1.2);
        // The view is back at the surface, with the sky in its place, however long the question
        // was open.
        EXPECT_EQ(sprites_at("Sky").at(0).centre.x, 288);
        EXPECT_NEAR(sprites_at("Sky").at(0).centre.y, 194, 1);
        EXPECT_THAT(sprites_at("Sakana_Put_Manager/Sakana"), IsEmpty());
        EXPECT_THAT(game.look().controls,
                    testing::ElementsAre(Field(&platform::Seen::path, "Canvas/Result/Btn_Exit")));

        engine::take_heard_sounds();
        // A second start of the result has to do nothing. Silence shows it here, and the three
        // fish counted once in the file show it below.
        manager().result_start();
        EXPECT_THAT(engine::take_heard_sounds(), IsEmpty());
        leave_result_alone();
        EXPECT_EQ(fish_counted(game.record_in_file()), 3);
    }
}

TEST_F(Leaving, CannotBeAskedOnceTheRodIsCast) {
    start_at_sea();
    robot::cast(game);
    game.tap("Btn_Tap");
    // The waits add up, so the button is looked for 0, 0.5 and 1.7 s after the tap.
    for (const double moment : {0.0, 0.5, 1.2}) {
        game.wait(moment);
        EXPECT_FALSE(game.has_control("Top/Btn_Exit")) << moment;
    }
    game.wait_for_control("Btn_Tap", 40);
    EXPECT_TRUE(game.has_control("Top/Btn_Exit")) << "back once the catch is unloaded";

    // Both buttons in the frame in which the cast could begin: the first one wins.
    const Vec2 corner = game.platform().picture_corner();
    for (const bool quit_first : {false, true}) {
        SCOPED_TRACE(quit_first);
        start_at_sea();
        const std::vector presses = {game.control("Top/Btn_Exit").centre, game.control("Btn_Tap").centre};
        for (size_t i = 0; i < presses.size(); ++i) {
            // With `quit_first` the presses go in as listed, otherwise from the last to the first.
            // The queue takes positions without the picture's corner, which the controls' centres
            // include.
            const Vec2 at = presses[quit_first ? i : presses.size() - 1 - i] - corner;
            engine::input().post({engine::InputEvent::Kind::down, at});
            engine::input().post({engine::InputEvent::Kind::up, at});
        }
        // Both presses are posted before this single frame, so the game meets them together and
        // only their order can decide.
        game.driver().frames(1);
        EXPECT_EQ(says("TuriSyuryo"), quit_first);
        EXPECT_EQ(trip().tairyoku_cnt, quit_first ? 5 : 4);
        // The press that lost must not take effect later either.
        game.wait(3);
        EXPECT_EQ(says("TuriSyuryo"), quit_first);
    }
}

TEST_F(Leaving, TheApplicationKeepsTheFishUnloadedButNotThoseOnTheHooks) {
    saved.Hune_Lv = 3;
    start_at_sea();
    robot::cast(game);
    game.tap("Btn_Tap");
    // The finger has to be down before the moves, or they would not steer.
    game.driver().down({288, 900});
    // Steers towards the first fish in sight at each poll, and ends when a fish hangs on a hook.
    // The fish swim, so a single move might miss.
    const auto chase_until_a_bite = [&] {
        const auto fishes = sprites_at("Sakana_Put_Manager/Sakana");
        if (!fishes.empty()) game.driver().move(fishes.front().centre);
        return !sprites_at("Turibari/Sakana").empty();
    };
    game.wait_until(chase_until_a_bite, "a bite");
    game.driver().back();
    ASSERT_TRUE(game.run().ended());
    // The six fish of the first cast are booked. The one on the hook had not been unloaded and is
    // left out.
    EXPECT_EQ(fish_counted(game.record_in_file()), 6);
}

TEST_F(Leaving, ForTheBackgroundSavesTheCatchAndNeverBooksItTwice) {
    const auto visit_background = [&] {
        game.run().to_background();
        game.run().to_foreground();
        return fish_counted(game.record_in_file());
    };
    start_at_sea();
    robot::cast(game);
    // Going to the background writes a file with the catch booked, but leaves the record in memory
    // as it was. Were the catch booked there too, the next save would add the same three fish
    // again.
    const SaveData in_memory = game.record();
    EXPECT_EQ(visit_background(), 3);
    EXPECT_EQ(visit_background(), 3);
    EXPECT_EQ(game.record(), in_memory);

    robot::cast(game);
    game.tap("Top/Btn_Exit");
    // Answers no, and the trip goes on. The yes further down books both casts together: 3 + 3.
    game.tap("Btn_1");
    EXPECT_FALSE(at_result());
    game.tap("Top/Btn_Exit");
    game.tap("Btn_0");
    EXPECT_EQ(visit_background(), 6);
    game.quit();
    EXPECT_EQ(fish_counted(game.record_in_file()), 6);
}

TEST_F(Leaving, ReportsTheTrophyOnceWhicheverWayTheTripEnds) {
    enum class Way { quit, background_then_quit, background_then_result };
    for (const Way way : {Way::quit, Way::background_then_quit, Way::background_then_result}) {
        SCOPED_TRACE(static_cast<int>(way));
        // The journal outlasts a run, so it is removed to count each way's reports from none.
        std::filesystem::remove(game.folder.path() / platform::stand_in::analytics_journal);
        saved = support::complete_record();
        saved.Hune_Lv = 0;
        saved.Sakana_Lv[0] = 3;
        // One short of the top level, so a single fish 1 completes the last species.
        saved.Sakana_Cnt[0] = Game_Data::Sakana_Lv_Cnt[1][3] - 1;
        start_at_sea();
        robot::cast(game, {.wanted = {1}});
        ASSERT_THAT(trip().sakana_get, Contains(Field(&Catch::sakana, 1)));
        if (way != Way::quit) {
            // Two visits, because a trophy that is reported at each save would show only at the
            // second.
            for (int i = 0; i < 2; ++i) {
                game.run().to_background();
                game.run().to_foreground();
            }
        }
        if (way == Way::background_then_result) {
            if (game.has_control("Top/Btn_Exit")) game.tap("Top/Btn_Exit");
            game.tap("Btn_0");
            ASSERT_TRUE(at_result());
        }
        game.quit();
        EXPECT_EQ(game.record_in_file().Tutorial_Nam, 101);
        EXPECT_THAT(support::analytics_calls(game),
                    Contains(R"(customEvent ["Trophy","Sakana",true])").Times(1));
    }
    // Nor again on a later trip.
    saved = game.record_in_file();
    saved.Tutorial_Nam = support::complete_record().Tutorial_Nam;  // with its notice read
    start_at_sea();
    robot::cast(game, {.wanted = {1}});
    game.quit();
    // The journal was not removed this time, so the one report is still that of the earlier trip.
    EXPECT_THAT(support::analytics_calls(game), Contains(HasSubstr("Trophy")).Times(1));
}

}  // namespace
}  // namespace fishing
