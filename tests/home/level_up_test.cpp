/*
 * Plays the home scene's upgrade panel and checks what a purchase does to the save record, the
 * money counter and the picture. The tests start from a prepared SaveData, open the panel with
 * Btn_Lvup, choose a tab and buy with Btn_LvUp, a name that differs only in one capital letter.
 * The first test rewrites the running record for each row and revisits the scene before it opens
 * the panel.
 */
#include "engine/core/scene.h"
#include "home/at_home.h"

namespace {

using namespace foundation;
using LevelUp = AtHome;

TEST_F(LevelUp, ALevelIsSoldOnlyForItsFullPriceAndBelowTheTop) {
    // A row goes from level `from` with `money` to level `to` with `left`: in the third, 200,000
    // less a price of 70,000 leaves 130,000. An empty `price_after` marks the top level, 4 for
    // Mise_Lv and 6 for Hune_Lv.
    struct Case {
        const char* tab;
        int SaveData::*level;
        int from, money, to, left;
        std::string price_after;
    };
    const std::vector<Case> cases{
        {"Btn_Yatai", &SaveData::Mise_Lv, 0, 999, 0, 999, "1,000"},
        {"Btn_Yatai", &SaveData::Mise_Lv, 0, 1000, 1, 0, "15,000"},
        {"Btn_Yatai", &SaveData::Mise_Lv, 3, 200'000, 4, 130'000, ""},
        {"Btn_Yatai", &SaveData::Mise_Lv, 4, 200'000, 4, 200'000, ""},
        {"Btn_Hune", &SaveData::Hune_Lv, 1, 4999, 1, 4999, "5,000"},
        {"Btn_Hune", &SaveData::Hune_Lv, 1, 5000, 2, 0, "15,000"},
        {"Btn_Hune", &SaveData::Hune_Lv, 5, 200'000, 6, 150'000, ""},
        {"Btn_Hune", &SaveData::Hune_Lv, 6, 200'000, 6, 200'000, ""},
    };
    start(support::beginner_record());
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.tab << " at " << one.from << " with " << one.money);
        record().*one.level = one.from;
        record().My_Money = one.money;
        revisit();
        press("Btn_Lvup");
        press(one.tab);
        // White means that the purchase will succeed. This has to be read before the press, which
        // changes both level and money.
        EXPECT_EQ(engine::find_by_name("Btn_LvUp")->get<engine::Image>()->color == engine::white,
                  one.to > one.from);
        press("Btn_LvUp");
        EXPECT_EQ(record().*one.level, one.to);
        EXPECT_EQ(record().My_Money, one.left);
        EXPECT_EQ(counter(), thousands(one.left));
        const bool top = one.price_after.empty();
        EXPECT_EQ(game.text_of("Btn_LvUp/Text"), localized(top ? "LvMax" : "LvUp"));
        EXPECT_EQ(shows("Arrow"), !top);
        EXPECT_EQ(shows("Price") ? game.text_of("Price/Text") : "", one.price_after);
    }
}

TEST_F(LevelUp, BothTabsSpendFromOnePurseAndTheHarbourFollows) {
    SaveData saved = support::beginner_record();
    saved.My_Money = 17'500;
    start(saved);
    press("Btn_Lvup");
    press("Btn_Hune");
    press("Btn_Yatai");
    // The first two taps cost 1,000 and 15,000 and leave 1,500 of the 17,500, so the third buys
    // nothing, and neither does the later press on the other tab.
    for (int tap = 0; tap < 3; ++tap) game.tap("Btn_LvUp");
    EXPECT_EQ(game.text_of("LvUp_Sara/Now"), "7");
    EXPECT_EQ(game.text_of("LvUp_Sushi/Next"), "★4");
    press("Btn_Hune");
    press("Btn_LvUp");
    press("Btn_Exit");
    EXPECT_EQ(counter(), "1,500");
    EXPECT_TRUE(game.shows_sprite("Yatai_2"));
    EXPECT_TRUE(game.shows_sprite("Hune_0"));

    game.restart();
    EXPECT_EQ(record().Mise_Lv, 2);
    EXPECT_EQ(record().My_Money, 1500);
}

TEST_F(LevelUp, EveryBoatBobsOnTheWaterline) {
    SaveData saved = support::beginner_record();
    saved.My_Money = 200'000;
    start(saved);
    press("Btn_Lvup");
    press("Btn_Hune");
    const auto mooring = engine::find_by_name("Hune");
    // The mooring's height for boats 1 to 6, read right after the purchase. It then sinks by more
    // than 0.01 within 0.7 seconds, while its first child stays within 0.04 of -2.5.
    for (const float top : {-2.64F, -2.47F, -2.47F, -2.4F, -2.4F, -2.03F}) {
        game.tap("Btn_LvUp");
        EXPECT_NEAR(mooring->position.y, top, 0.005);
        game.wait(0.7);
        EXPECT_LT(mooring->position.y, top - 0.01);
        EXPECT_NEAR(mooring->children().front()->world_position().y, -2.5, 0.04);
    }
    press("Btn_Exit");
    EXPECT_TRUE(game.shows_sprite("Hune_6"));
}

TEST_F(LevelUp, TheBoatsTabIsLockedUntilItIsIntroduced) {
    SaveData saved = support::beginner_record();
    saved.Tu_M_Hune = false;
    start(saved);
    press("Btn_Lvup");
    EXPECT_FALSE(game.has_control("Btn_Hune"));
    EXPECT_TRUE(shows("Btn_Hune/Rock/Lock"));
}

}  // namespace
