/*
 * Checks the settings panel: the sound switches, the link to the terms and the choice of language.
 * The fixture picks the edition, starts the game and opens the panel, and the tests then read the
 * result from button sprites, audio sources, opened links and the save record.
 */
#include "foundation/audio/audio_manager.h"
#include "foundation/data/kihon.h"
#include "foundation/language/language.h"
#include "home/at_home.h"

namespace {

using namespace foundation;
using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public AtHome {
protected:
    // The edition is an option of the game, so it is set before the start.
    void open(bool chinese_edition) {
        game.options.overrides.edition = chinese_edition;
        start(support::middling_record());
        press("Btn_Settings");
    }
    static bool lit(std::string_view button) {
        return engine::find_by_name(button)->get<engine::Image>()->sprite->path.ends_with("Gold");
    }
    // Takes the first looping source as the music. With none it gives -1, which matches neither
    // the 0 nor the 1 that the tests expect.
    static float music_volume() {
        for (const auto& source : AudioManager::Instance()->sources()) {
            if (source->loops()) return source->volume();
        }
        return -1;
    }
};

TEST_F(Settings, EachSwitchSilencesItsOwnSoundAndSurvivesARestart) {
    open(true);
    press("Btn_Se_0");
    EXPECT_EQ(music_volume(), 1);
    game.restart();
    revisit();
    // Empties the list of heard sounds, so that what is read next comes from the press on
    // Btn_Settings alone.
    engine::take_heard_sounds();
    press("Btn_Settings");
    EXPECT_THAT(engine::take_heard_sounds(), IsEmpty());
    EXPECT_TRUE(lit("Btn_Se_0") && !lit("Btn_Se_1") && lit("Btn_Bgm_1"));

    press("Btn_Se_1");
    press("Btn_Bgm_0");
    game.restart();
    revisit();
    engine::take_heard_sounds();
    press("Btn_Settings");
    EXPECT_THAT(engine::take_heard_sounds(), ElementsAre("Btn"));
    EXPECT_EQ(music_volume(), 0);
    EXPECT_TRUE(lit("Btn_Se_1") && lit("Btn_Bgm_0"));
}

TEST_F(Settings, TheChineseEditionLinksToItsTermsAlone) {
    open(true);
    for (const char* button : {"Btn_Privacy", "Btn_Review", "Btn_Language"})
        EXPECT_FALSE(game.has_control(button)) << button;
    press("Btn_Cr");
    press("Btn_Terms");
    EXPECT_THAT(game.platform().opened_urls, ElementsAre(Kihon::MyTerms()));
}

TEST_F(Settings, ALanguageIsChangedOnlyWhenAnotherIsConfirmed) {
    open(false);
    press("Btn_Language");
    press("Btn_Language_5");
    // Leaving without Btn_Change drops the choice of 5, so the panel opens again with 3 lit.
    press("Btn_Exit");
    press("Btn_Language");
    EXPECT_TRUE(lit("Btn_Language_3"));
    press("Btn_Change");
    EXPECT_EQ(record().My_Language, language::simplified_chinese);

    press("Btn_Language");
    press("Btn_Language_1");
    game.tap("Btn_Change");
    game.wait_for_scene("Title");
    EXPECT_EQ(game.control("Btn_Start").content, "Start");
}

}  // namespace
