/*
 * Plays music and effects in a started game and checks which track sounds, how loud it is and
 * which effects were heard. The fixture starts from a beginner's record and throws away the sounds
 * of start-up, so that tests see the effects they asked for themselves. Fades move with game time,
 * so the tests step through them with wait().
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using foundation::AudioManager;

class Audio : public testing::Test {
protected:
    Audio() {
        game.start(support::beginner_record());
        game.wait(2);
        engine::take_heard_sounds();
    }
    static AudioManager& audio() { return *AudioManager::Instance(); }
    static float music_volume() { return audio().sources().back()->volume(); }

    support::TestGame game;
};

TEST_F(Audio, AnotherTrackWaitsForTheFadeAndTheSameOneGoesOn) {
    audio().PlayBGM("Bgm_1");
    audio().PlayBGM("Bgm_1", 100);
    game.wait(1);
    EXPECT_EQ(music_volume(), 1);

    // With 1 the old track takes a second to fade: half volume after 0.5 s, and by 1.1 s the new
    // track is on at full volume.
    audio().PlayBGM("Bgm_Umi", 1);
    game.wait(0.5);
    EXPECT_EQ(game.look().music, "Bgm_1");
    EXPECT_NEAR(music_volume(), 0.5, 0.02);
    game.wait(0.6);
    EXPECT_EQ(game.look().music, "Bgm_Umi");
    EXPECT_EQ(music_volume(), 1);
}

TEST_F(Audio, AFadeCutShortByASceneChangeDoesNotSilenceTheNextTrack) {
    audio().PlayBGM("Bgm_1");
    audio().FadeOutBGM();
    game.wait(0.2);
    audio().StopBGM();
    audio().PlayBGM("Bgm_Namiuti");
    game.wait(2);
    EXPECT_EQ(game.look().music, "Bgm_Namiuti");
    EXPECT_EQ(music_volume(), 1);
}

TEST_F(Audio, TheTwentyFirstEffectIsDroppedAndAnUnknownOneIsAFault) {
    for (int i = 0; i < 21; ++i) audio().PlaySE("Lv_Up");
    EXPECT_EQ(engine::take_heard_sounds().size(), 20);
    // The effects from the loop still fill the limit of twenty here, so Btn needs this stop to be
    // heard.
    audio().StopSE();
    audio().PlaySE("Btn");
    audio().PlaySE("Nothing");
    EXPECT_THAT(engine::take_heard_sounds(), testing::ElementsAre("Btn"));
    EXPECT_THAT(engine::take_faults(), testing::ElementsAre("missing sound Nothing"));
}

TEST_F(Audio, VolumesSurviveARestart) {
    audio().ChangeVolume(0, 1);
    game.restart();
    EXPECT_EQ(music_volume(), 0);
    EXPECT_EQ(audio().sources().front()->volume(), 1);
}

}  // namespace
