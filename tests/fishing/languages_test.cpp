/*
 * Walks one rich record through the departure panel, both offers at sea, the result and the
 * resting card, once per language, so that their texts are all laid out.
 */
#include "fishing_game.h"

namespace fishing {
namespace {

class EveryLanguage : public FishingGame, public testing::WithParamInterface<int> {};

// A missing text, or one that does not fit, is a fault, which fails the test.
TEST_P(EveryLanguage, FitsAllTheFishingScreens) {
    // Set before the start, so that the first screen is already in the chosen language.
    game.options.overrides.language = GetParam();
    saved = support::complete_record();
    saved.Sakana_Lv[0] = 3;
    saved.Sakana_Cnt[0] = 89;
    saved.My_Money = 0;
    start_at_home();
    game.tap("Btn_Turi");
    game.tap("Btn_Start");
    game.tap("Btn_0");
    // Steps through every depth, since each has its own texts to fit.
    for (int depth = 1; depth < Game_Data::Omori_Max; ++depth) game.tap("Btn_R");
    game.tap("Btn_Exit");

    game.record().My_Money = 500;
    robot::depart_for(game, 1);
    game.tap("Top/Btn_Exit");
    game.tap("Btn_1");
    for (int offers = 0; offers < 2; ++offers) {
        robot::cast_while_possible(game);
        game.tap("Btn_1");
        support::close_ad(game);
        game.tap("Btn_0");
    }
    robot::cast_while_possible(game);
    game.wait_until([&] { return says("LevelUp"); }, "the level-up's card");
    robot::fish_until_home(game);
    EXPECT_TRUE(says("S_S_kyuukei"));

    support::sell_out_videos();
    game.record().Sakana_Serect_Time = 0;
    game.record().My_Money = 500;
    game.wait(0.1);
    EXPECT_TRUE(says("Btn_ad_jyunbi"));
    expect_rested();
}

// The end of the range is left out: languages 1 to 5 are played.
INSTANTIATE_TEST_SUITE_P(Fishing, EveryLanguage, testing::Range(1, 6));

}  // namespace
}  // namespace fishing
