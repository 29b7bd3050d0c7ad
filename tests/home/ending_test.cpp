/*
 * Watches the credits roll at the end of the story: its speed, the light on its last picture, the
 * ways out of it and the guests it names. Each test starts directly in the ending's scene, lets
 * time pass or holds the screen, and measures the roll's position or looks at what is drawn.
 */
#include "foundation/audio/audio_manager.h"
#include "home/at_home.h"
#include "support/ads.h"

namespace {

using namespace foundation;

class Ending : public AtHome {
protected:
    static float height() { return engine::find_by_name("Roll")->position.y; }
    // Lets a second of game time pass, so calling it also moves the roll on.
    float rise_in_a_second() {
        const float before = height();
        game.wait(1);
        return height() - before;
    }
    static bool tune_plays() {
        return std::ranges::any_of(AudioManager::Instance()->sources(), [](const auto& source) {
            return source->playing() && source->clip_name() == "Bgm_Ending";
        });
    }
};

TEST_F(Ending, APressSpeedsTheRollAndOnlyANewOneAfterItsEndLeaves) {
    game.start(support::complete_record(), "S_Ending");
    const engine::Vec2 middle = game.control("Btn_Enter").centre;
    EXPECT_NEAR(rise_in_a_second(), 25, 1);
    game.driver().down(middle);
    EXPECT_NEAR(rise_in_a_second(), 300, 6);
    game.driver().up(middle);
    EXPECT_NEAR(rise_in_a_second(), 25, 1);

    game.driver().down(middle);
    // At 300 a second this is enough to reach the end with the finger still down. Letting go
    // afterwards must not leave the scene; that takes the fresh tap below.
    game.wait(12);
    game.driver().up(middle);
    EXPECT_EQ(rise_in_a_second(), 0);
    EXPECT_TRUE(game.shows_text(localized("Credits_Thanks")));
    EXPECT_TRUE(tune_plays());

    game.driver().tap(middle);
    game.wait_for_scene("S_Serect");
    EXPECT_FALSE(tune_plays());
    EXPECT_FALSE(support::shows_interstitial_ad(game));
}

TEST_F(Ending, TheFinaleStandsInTheLanternsLightAtNight) {
    game.start(support::complete_record(), "S_Ending");
    const engine::Vec2 middle = game.control("Btn_Enter").centre;
    game.driver().down(middle);
    game.wait(12);
    EXPECT_EQ(support::tint_of("Credits_Cast/Player"), engine::white) << "a portrait on a medallion";
    for (const auto& [figure, warm] : {std::pair{"Stall/Lit/Player", true},
                                       {"Stall/Lit/Neko", true},
                                       {"Stall/Lit/Stall_Front", true},
                                       {"Stall/Yoppa", false}}) {
        const engine::Color light = support::tint_of(figure);
        EXPECT_LT(light.b, 0.9F) << figure;
        // Warm light has more red than blue. Yoppa stands outside it and is darkened without the
        // warm tint.
        EXPECT_EQ(light.r > light.b, warm) << figure << " is under the lanterns";
    }
}

TEST_F(Ending, AReplayEndsWithAnAd) {
    game.start(support::complete_record(), "S_Ending");
    // Set once the game is running; skipping uses the flag up, and the home scene follows after
    // the ad is closed.
    Game_Data::state().AD_Inter = true;
    game.tap("Btn_Skip");
    EXPECT_FALSE(Game_Data::state().AD_Inter);
    support::close_ad(game);
    game.wait_for_scene("S_Serect");
}

TEST_F(Ending, EveryGuestIsNamedButOnlyAnUnlockedOneIsPictured) {
    SaveData saved = support::complete_record();
    // Only guest 3 is unlocked here, so guest 2 appears by name without a picture.
    saved.Kaihou_Gest[3] = true;
    game.start(saved, "S_Ending");
    game.wait_until([&] { return game.shows_text(localized("SP_Name_5")); }, "the guests", 60);
    EXPECT_TRUE(game.shows_text(localized("SP_Name_2")));
    EXPECT_FALSE(game.shows_sprite("Ending/SpGs_2"));
    EXPECT_TRUE(game.shows_sprite("Ending/SpGs_3"));
}

}  // namespace
