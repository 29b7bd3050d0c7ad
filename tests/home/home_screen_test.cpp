/*
 * Checks the home screen as the hub between the title, its panels and a day at the stall: which
 * buttons are locked or badged, how an unfinished day is paid out, and whether the panels cover
 * what lies beneath. Most tests prepare a saved record or change the live one, load the scene
 * again so that it is built from the new values, and then look at the controls and pictures. The
 * money tests follow one sum from the record to the counter and into the saved file.
 */
#include "engine/core/scene.h"
#include "home/at_home.h"
#include "home/main/locked_buttons.h"
#include "support/ads.h"

namespace {

using namespace foundation;

class HomeScreen : public AtHome {
protected:
    // A record left in the middle of a day: the stall is marked as started and its takings are not
    // yet part of the player's money, which stands at 20,000.
    static SaveData interrupted(int takings) {
        SaveData saved = support::middling_record();
        saved.Menyu_Chk = {0, 1, 2, 3, 4, 5, 6};
        saved.Yatai_Start = true;
        saved.Yatai_Uriage = takings;
        return saved;
    }
};

TEST_F(HomeScreen, LiesBetweenTwoVisitsToTheTitleWithItsMusicAndItsBanner) {
    game.start(support::middling_record());
    game.tap("Btn_Start");
    game.wait_for_scene("S_Serect");
    // The banner may come later than the scene, so it is waited for instead of being expected at
    // once.
    game.wait_until([&] { return support::shows_banner_ad(game); }, "the banner");
    EXPECT_EQ(game.look().music, "Bgm_Namiuti");
    EXPECT_TRUE(game.shows_sprite("Yatai_2"));
    EXPECT_TRUE(game.shows_sprite("Hune_3"));
    EXPECT_EQ(counter(), "20,000");

    game.tap("Btn_Title");
    game.wait_for_scene("Title");
    EXPECT_FALSE(support::shows_banner_ad(game));
}

TEST_F(HomeScreen, EachFlagLocksItsOwnButton) {
    const std::vector<std::pair<bool SaveData::*, const char*>> locks{
        {&SaveData::Tu_M_Turi, "Btn_Turi"},   {&SaveData::Tu_M_LvUp, "Btn_Lvup"},
        {&SaveData::Tu_M_Story, "Btn_Stroy"}, {&SaveData::Tu_M_Sakana, "Btn_Sakana"},
        {&SaveData::Tu_M_Sushi, "Btn_Sushi"}, {&SaveData::Tu_M_SpGs, "Btn_Gest"}};
    start(support::beginner_record());
    for (const auto& [flag, locked] : locks) {
        // Exactly one flag is down in each round, so a button tied to the wrong flag shows up as
        // two failures: one locked without cause and one left open.
        record().*flag = false;
        revisit();
        for (const auto& [other_flag, button] : locks) {
            EXPECT_EQ(game.has_control(button), other_flag != flag) << button << " with " << locked;
            EXPECT_EQ(shows(std::string(button) + "/Rock/Lock"), other_flag == flag) << button;
        }
        // Opens the button in place, without loading the scene again.
        engine::find_by_name(locked)->get<home::LockedButton>()->Open_btn();
        EXPECT_TRUE(game.has_control(locked));
        // Raised again, so that the next round starts with no other lock.
        record().*flag = true;
    }
}

TEST_F(HomeScreen, NoLockLiesOverALetterOfItsButtonsLabelInAnyLanguage) {
    const auto box_of = [](const platform::Seen& seen) {
        return engine::Rect::around(seen.centre, seen.size);
    };
    constexpr std::string_view lock_path = "/Rock/Lock";
    SaveData locked = support::beginner_record();
    locked.Tu_M_Turi = locked.Tu_M_Story = locked.Tu_M_Sakana = locked.Tu_M_Sushi = locked.Tu_M_SpGs = false;
    locked.Tu_M_Hune = false;
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        // The home's buttons, and beneath the level-up screen the boat's tab.
        for (const bool level_ups : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "language " << language << (level_ups ? " with level-ups" : ""));
            // Six locks are expected either way. With this flag down the level-up button joins the
            // five others; with it up, that button is free to open the screen where the boat's tab
            // is the sixth.
            locked.Tu_M_LvUp = level_ups;
            start(locked);
            if (level_ups) press("Btn_Lvup");
            const platform::Look look = game.look();
            int locks = 0;
            for (const platform::Seen& lock : look.sprites) {
                if (!lock.path.ends_with(lock_path)) continue;
                ++locks;
                // Cuts the lock's ending off its path to get the button's own. The slash at the
                // end keeps labels of a button whose name merely starts the same from matching.
                const std::string button = lock.path.substr(0, lock.path.size() - lock_path.size()) + "/";
                for (const platform::Seen& label : look.texts) {
                    if (!label.path.starts_with(button)) continue;
                    EXPECT_TRUE(box_of(lock).intersection(box_of(label)).empty()) << label.path;
                }
            }
            // Without this count the test would pass even if no lock were found.
            EXPECT_EQ(locks, 6);
        }
    }
}

TEST_F(HomeScreen, BadgesShowWhereThereIsNews) {
    struct Case {
        std::function<void(SaveData&)> change;
        std::string badged;
    };
    // An empty name means that no button may carry a badge. The ending's news counts from My_Story
    // 12 and not at 11. A locked fish book still shows its badge, while a locked sushi book hides
    // it.
    const std::vector<Case> cases{
        {[](SaveData& r) { r.Gest_Ending_New = true, r.My_Story = 12; }, "Btn_Stroy"},
        // A trophy or a guest's fourth level marks the ending new long before the list can open it.
        {[](SaveData& r) { r.Gest_Ending_New = true; }, ""},
        {[](SaveData& r) { r.Gest_Ending_New = true, r.My_Story = 11; }, ""},
        {[](SaveData& r) { r.Sakana_New[27] = true, r.Tu_M_Sakana = false; }, "Btn_Sakana"},
        {[](SaveData& r) { r.Sushi_New[3] = true; }, "Btn_Sushi"},
        {[](SaveData& r) { r.Sushi_New[3] = true, r.Tu_M_Sushi = false; }, ""},
        {[](SaveData& r) { r.Gest_New[0] = true; }, "Btn_Gest"},
    };
    start(support::beginner_record());
    const SaveData plain = record();
    for (const auto& [change, badged] : cases) {
        // The assignment yields the live record itself, so each case changes a fresh copy of the
        // plain one and nothing carries over from the case before.
        change(record() = plain);
        revisit();
        for (const std::string button : {"Btn_Lvup", "Btn_Stroy", "Btn_Sakana", "Btn_Sushi", "Btn_Gest"})
            EXPECT_EQ(shows(button + "/Badge"), button == badged) << button << " with " << badged;
    }
}

TEST_F(HomeScreen, AnInterruptedDayIsPaidOnceHoweverOftenTheGameIsLeft) {
    // The message about the takings lies over the buttons, so Btn_Open can't be reached until it
    // is answered.
    start(interrupted(12'345));
    EXPECT_FALSE(game.has_control("Btn_Open"));
    // Leaving without an answer must neither pay nor lose the money: the same message has to come
    // back.
    game.restart();
    revisit();
    EXPECT_TRUE(game.shows_text("\n＋12,345"));

    press("Btn_0");
    // 20,000 + 12,345. After another restart the sum must still be the same, not paid a second
    // time.
    EXPECT_EQ(counter(), "32,345");
    game.restart();
    revisit();
    EXPECT_TRUE(game.has_control("Btn_Open"));
    EXPECT_EQ(record().My_Money, 32'345);
}

TEST_F(HomeScreen, AnInterruptedDayWithoutTakingsIsForgottenSilently) {
    // With nothing to pay there is no message, and the mark of the started day is cleared by the
    // visit itself.
    start(interrupted(0));
    EXPECT_TRUE(game.has_control("Btn_Open"));
    EXPECT_FALSE(record().Yatai_Start);
}

TEST_F(HomeScreen, TakingsPutOffByTheEndingsMessageAreSavedBeforeANewDayBegins) {
    game.start(interrupted(900));
    // Set after the start and before the home scene is loaded, so that the ending's message takes
    // the place of the one about the takings.
    Game_Data::state().Ending_Start = true;
    revisit();
    EXPECT_TRUE(game.shows_text(localized("Cl_Ok2")));
    press("Btn_1");
    EXPECT_TRUE(game.has_control("Btn_Open"));
    EXPECT_FALSE(Game_Data::state().Ending_Start);
    // The 900 are still outstanding at this point.
    EXPECT_EQ(record().My_Money, 20'000);

    press("Btn_Open");
    game.tap("Btn_Start");
    EXPECT_FALSE(game.has_control("Btn_Title"));
    // Gives the game a few frames to write the file. The checks then read the file and not the
    // record in memory: 20,000 + 900, with the takings back at 0.
    game.driver().frames(3);
    EXPECT_EQ(game.record_in_file().My_Money, 20'900);
    EXPECT_EQ(game.record_in_file().Yatai_Uriage, 0);
}

TEST_F(HomeScreen, EveryPanelFitsEveryLanguageAndBlocksTheButtonsBeneath) {
    game.options.overrides.edition = false;
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        // Alternates between a finished and a half-way record, so the panels are seen with both
        // kinds of content over the five languages.
        start(language % 2 == 0 ? support::complete_record() : support::middling_record());
        for (const auto& [button, inner] : {std::pair{"Btn_Lvup", "Btn_Hune"},
                                            {"Btn_Stroy", "Stamp_9"},
                                            {"Btn_Settings", "Btn_Language"}}) {
            press(button);
            EXPECT_FALSE(game.has_control("Btn_Title")) << button;
            // Goes one layer deeper. The loop after it then presses Btn_Exit as often as needed
            // until the title button is in reach again.
            press(inner);
            while (!game.has_control("Btn_Title")) press("Btn_Exit");
        }
        game.driver().load_scene("S_Ending");
        game.wait(0.1);
        game.kill();
    }
}

}  // namespace
