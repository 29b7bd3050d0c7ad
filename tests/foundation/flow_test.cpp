/*
 * Follows the game from boot through scene changes, checking language, music, saving and the
 * managers that outlive a scene. The boot tests launch games of their own, while the fixture
 * starts one on a beginner's record and leaves it at the title. Scene changes go by number through
 * ScreenChange() and finish only after a fade, so tests wait for the scene by name before looking
 * at it.
 */
#include <gmock/gmock.h>

#include "engine/time/clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localization_manager.h"
#include "foundation/language/localized.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using namespace foundation;
using support::TestGame;

TEST(Boot, ANewGameBeginsWithTheFirstStoryAndALaterStartWithTheTitle) {
    TestGame game;
    game.launch();
    game.wait_for_scene("S_Tark_0");
    EXPECT_EQ(game.record_in_file().My_Story, 0);
    EXPECT_EQ(game.record_in_file().Tutorial_Nam, 0);
    game.restart("Title");
}

TEST(Boot, TheLanguageFollowsTheSystemAtEveryStart) {
    SaveData record = support::beginner_record();
    record.My_Language = 5;
    // The stored 5 gives way to the system's locale in both cases, and a Japanese system gets the
    // Simplified Chinese label.
    for (const auto& [locale, label] : {std::pair{"zh_TW", "開始遊戲"}, {"ja_JP", "开始游戏"}}) {
        TestGame game;
        game.options.locale = locale;
        game.start(record);
        EXPECT_EQ(game.control("Btn_Start").content, label);
    }
}

TEST(SceneTable, GivesEachStoryItsSceneAndNoStoryNone) {
    // Stories lie five below their scene numbers: story 5 is scene 10. By that step story 12 would
    // land on 17, the ending, so numbers outside 0 to 11 must give an empty name instead.
    for (const auto& [story, name] : {std::pair<int, std::string_view>{0, "S_Tark_0"},
                                      {5, "S_Tark_6"},
                                      {6, "S_Tark_5"},
                                      {11, "S_Tark_11"},
                                      {12, ""},
                                      {-1, ""},
                                      {-2, ""},
                                      {-6, ""}}) {
        EXPECT_EQ(scenes::name_of(scenes::story_number(story)), name) << "story " << story;
    }
}

class Scenes : public testing::Test {
protected:
    Scenes() { game.start(support::beginner_record()); }
    TestGame game;
};

TEST_F(Scenes, AreReachedByNumberWithStoriesFiveAndSixCrossed) {
    for (const auto& [number, name] :
         {std::pair{10, "S_Tark_6"}, {11, "S_Tark_5"}, {17, "S_Ending"}, {1, "S_Serect"}}) {
        Data_Manager::ScreenChange(number);
        game.wait_for_scene(name, 0.4);
    }
}

TEST_F(Scenes, AnUnknownNumberStopsTheMusicAndSavesButDoesNotFade) {
    for (const int number : {2, 18, -2}) {
        AudioManager::Instance()->PlayBGM("Bgm_1");
        // The money grows on each pass, so the file left by the pass before cannot satisfy the
        // check below.
        TestGame::record().My_Money += 10;
        Data_Manager::ScreenChange(number);
        EXPECT_TRUE(game.has_control("Btn_Start"));
        EXPECT_EQ(game.look().music, "");
        EXPECT_EQ(game.record_in_file().My_Money, TestGame::record().My_Money);
    }
}

TEST_F(Scenes, AFadeTakesNoTapsWaitsOutAPauseAndGoesToTheNewestTarget) {
    Data_Manager::ScreenChange(scenes::ending);
    // With time stopped the fade stands still, so two seconds later the title is still there, but
    // its button already takes no taps.
    engine::set_time_scale(0);
    game.wait(2);
    EXPECT_EQ(game.look().scene, "Title");
    EXPECT_FALSE(game.has_control("Btn_Start"));

    TestGame::record().My_Language = 1;
    // Asked for during the running fade, this target replaces the ending. The language changed
    // just before shows in the label of the next title.
    Data_Manager::ScreenChange(scenes::loading);
    engine::set_time_scale(1);
    game.wait_for_scene("Loding");
    EXPECT_EQ(game.wait_for_control("Btn_Start").content, "Start");
}

TEST_F(Scenes, TheBackKeyQuitsAndSaves) {
    TestGame::record().My_Money = 70;
    game.driver().back();
    EXPECT_TRUE(game.run().ended());
    EXPECT_EQ(game.record_in_file().My_Money, 70);
}

TEST_F(Scenes, SecondCopiesOfTheKeptManagersRemoveThemselves) {
    const auto first = AudioManager::Instance();
    // References are kept to the objects because an empty one proves that the object was
    // destroyed. The surplus audio object is different: it stays and loses its components.
    const engine::Ref<engine::Object> root = engine::scene().add_child("root").add<Data_Manager>({}).object();
    const engine::Ref<engine::Object> texts =
        engine::scene().add_child("texts").add<LocalizationManager>().object();
    const engine::Ref<engine::Object> audio = engine::scene().add_child("audio").add<AudioManager>().object();
    game.wait(0.1);
    EXPECT_FALSE(root);
    EXPECT_FALSE(texts);
    EXPECT_TRUE(audio->components().empty());
    EXPECT_EQ(AudioManager::Instance(), first);
    // The copy must not take the loaded table with it when it goes.
    EXPECT_EQ(localized("Btn_Exit"), "关闭");
}

TEST_F(Scenes, AMissingTableIsToldAndItsKeysReadAsNotFound) {
    testing::internal::CaptureStderr();
    // The failed load still replaces the old table and reports ready, so a key that worked before
    // now gives the fallback text and a fault.
    LocalizationManager::instance()->LoadLocalizedText("localizedText_none");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("localizedText_none"));
    EXPECT_TRUE(LocalizationManager::instance()->GetIsReady());
    EXPECT_EQ(localized("Btn_Exit"), "Localized text not found");
    EXPECT_THAT(engine::take_faults(), testing::ElementsAre("missing text key Btn_Exit"));
}

}  // namespace
