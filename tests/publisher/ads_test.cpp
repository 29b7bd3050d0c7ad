/*
 * Checks how ads interrupt the game and what they report to the screen that asked for them. A
 * Screen component notes the messages it receives in order, the Ads fixture starts the game with
 * such a screen, and the support helpers watch, close or fail the ad. Requests go through
 * AdMobManager or GameAdManager, and the results are read from the noted answers, the time scale,
 * the music's pitch and the analytics calls.
 */
#include "support/ads.h"

#include <gmock/gmock.h>

#include "engine/services/audio.h"
#include "engine/services/java.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/flow/data_manager.h"
#include "platform/stand_in/house_ads.h"
#include "publisher/ads/ad_mob_manager.h"
#include "publisher/ads/ad_plugins.h"
#include "publisher/ads/game_ad_manager.h"
#include "publisher/ads/nimbra_ad_mgr.h"
#include "publisher/core/nimbra_system.h"
#include "support/records.h"

namespace publisher {
namespace {

using support::close_ad;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The last argument is JSON inside a JSON string, hence the backslashes, which belong to the text
// that is compared.
constexpr const char* video_event = R"(trackEvent ["adevent","video","{\"ad_video_show_success\":1}"])";

/// A screen that asks for ads, and notes its answers.
class Screen : public engine::Component {
public:
    static constexpr engine::Message reward{"Reward"};
    static constexpr engine::Message other_reward{"Other_Reward"};

    // Subscribes to both reward messages and to the manager's own answers, so an unexpected answer
    // shows up in the list too.
    Screen() {
        for (const engine::Message answer :
             {reward, other_reward, AdMobManager::Ad_Move_Close, AdMobManager::Ad_Move_Ng,
              AdMobManager::Ad_Move_NoAd, AdMobManager::Ad_Interstitial_End}) {
            on(answer, [this, answer] { answers.emplace_back(answer.name()); });
        }
    }
    // The number 4 comes back in the analytics call as "Reword4".
    void ask_for_video(engine::Message answer = reward) const {
        AdMobManager::find()->Reword_Move_Start(object(), answer, 4);
    }

    std::vector<std::string> answers;
};

class Ads : public testing::Test {
protected:
    Screen& start() {
        game.start(support::beginner_record());
        return add_screen();
    }
    // Adds the screen to the current scene, so it is gone once another scene is loaded.
    static Screen& add_screen() { return engine::scene().add_child("Screen").add<Screen>(); }
    static float music_pitch() { return foundation::AudioManager::Instance()->sources().back()->pitch(); }

    // Posts a message to the ad bridge as the Java side would, then runs a frame so that it can
    // take effect.
    void report(const char* message) {
        engine::java::post("NBADBridgeObject", message, "");
        game.driver().frames(1);
    }

    support::TestGame game;
};

TEST_F(Ads, AVideoPausesTheGameAndPaysWhenItIsClosed) {
    Screen& screen = start();
    ASSERT_TRUE(AdMobManager::find()->Get_Reword_chk());
    screen.ask_for_video();
    game.wait(0.1);
    // Game time must still be the same once the video has ended, although more than five seconds
    // of waiting lie between.
    const double paused_at = engine::game_time();
    EXPECT_TRUE(NimbraSystem::IsGamePause());
    EXPECT_EQ(music_pitch(), 0);
    EXPECT_EQ(game.text_of("Countdown"), "5");

    // Leaving it would earn the reward, so it has no way out before its end.
    game.driver().back();
    // Together with the first 0.1 this makes 4.9 of the five seconds, so the countdown still shows
    // 1. The next 0.3 seconds pass the end and bring the close button.
    game.wait(4.8);
    EXPECT_THAT(game.look().controls, IsEmpty()) << "nothing of the game nor of the ad can be reached";
    EXPECT_EQ(game.text_of("Countdown"), "1");
    EXPECT_TRUE(support::shows_video_ad(game));
    game.wait(0.3);
    EXPECT_TRUE(game.has_control("Btn_Ad_Close"));
    EXPECT_EQ(engine::game_time(), paused_at);
    EXPECT_THAT(screen.answers, IsEmpty()) << "the end of the video is not yet the reward";

    support::watch_ad(game);
    EXPECT_THAT(screen.answers, ElementsAre("Reward", "Ad_Move_Close"));
    EXPECT_FALSE(support::shows_video_ad(game));
    EXPECT_EQ(engine::time_scale(), 1);
    EXPECT_EQ(music_pitch(), 1);
    const auto calls = support::analytics_calls(game);
    // Only the last two calls are compared, as others may have been made before the video.
    EXPECT_THAT(std::vector(calls.end() - 2, calls.end()),
                ElementsAre(R"(customEvent ["AD","Reword4",1])", video_event));
}

TEST_F(Ads, ClosingPaysButOnlyOnce) {
    Screen& screen = start();
    screen.ask_for_video();
    close_ad(game);
    // The ad has already been closed and paid for. A second close or a late failure must add
    // neither an answer nor an analytics event.
    report("onADCloseCallback");
    report("onShowFailedCallback");
    EXPECT_THAT(screen.answers, ElementsAre("Reward", "Ad_Move_Close"));
    EXPECT_THAT(support::analytics_calls(game), Contains(video_event).Times(1));
}

TEST_F(Ads, AFailedShowPaysNothingAndTheNextOneWorks) {
    Screen& screen = start();
    support::fail_next_ad();
    screen.ask_for_video();
    game.wait(0.1);
    // A close reported after a failed show must not pay the reward.
    report("onADCloseCallback");
    EXPECT_THAT(screen.answers, ElementsAre("Ad_Move_Ng"));
    EXPECT_EQ(engine::time_scale(), 1);
    EXPECT_FALSE(support::shows_video_ad(game));

    screen.ask_for_video();
    close_ad(game);
    EXPECT_THAT(screen.answers, ElementsAre("Ad_Move_Ng", "Reward", "Ad_Move_Close"));
}

TEST_F(Ads, TheBackKeyClosesTheAdAndNotTheGame) {
    Screen& screen = start();
    screen.ask_for_video();
    // Back is ignored while the video plays, so its whole length has to pass first. The first
    // press then closes the ad, and the second ends the game.
    game.wait(platform::stand_in::video_seconds);
    game.driver().back();
    game.driver().frames(1);
    EXPECT_THAT(screen.answers, ElementsAre("Reward", "Ad_Move_Close"));
    EXPECT_FALSE(game.run().ended());
    game.driver().back();
    EXPECT_TRUE(game.run().ended());
}

TEST_F(Ads, WithoutAVideoTheCallerIsToldAtOnceAndMoreAreAskedFor) {
    Screen& screen = start();
    // Kept as a reference, so the request count read below is the current one.
    const auto& plugin = support::sell_out_videos();

    EXPECT_FALSE(AdMobManager::find()->Get_Reword_chk());
    screen.ask_for_video();
    // No frame has run since the request, so the answer must come within the call itself.
    EXPECT_THAT(screen.answers, ElementsAre("Ad_Move_NoAd"));
    EXPECT_EQ(plugin.requests, 2);

    bool failed = false;
    GameAdManager::Instance().ShowVideo(nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(game.shows_text("暂时无法显示广告，请稍后重试"));
    EXPECT_EQ(plugin.requests, 3);
}

TEST_F(Ads, TheNewestRequestGetsTheAnswers) {
    Screen& first = start();
    Screen& second = add_screen();
    first.ask_for_video();
    game.wait(1);
    // Asked for while the first video is still showing. The later request takes over the answers,
    // and closing once must leave no ad behind and set time going again.
    second.ask_for_video(Screen::other_reward);
    close_ad(game);
    EXPECT_THAT(first.answers, IsEmpty());
    EXPECT_THAT(second.answers, ElementsAre("Other_Reward", "Ad_Move_Close"));
    EXPECT_FALSE(support::shows_video_ad(game));
    EXPECT_EQ(engine::time_scale(), 1);
}

TEST_F(Ads, AVideoOutlivesItsCallersSceneAndTheBackground) {
    start().ask_for_video();
    // This destroys the screen that asked, so the ad has to end properly with nobody left to
    // answer. The 10 seconds are spent in the background, and the ad then still waits to be
    // closed.
    game.driver().load_scene("Title");
    game.run().to_background();
    game.wait(10);
    game.run().to_foreground();
    EXPECT_TRUE(support::shows_video_ad(game));
    support::watch_ad(game);
    EXPECT_EQ(engine::time_scale(), 1);
}

TEST_F(Ads, AnInterstitialAnswersAtOnceAndLiesOverTheSceneChange) {
    Screen& screen = start();
    AdMobManager::find()->Interstitial_Show(screen.object(), 1);
    // The answer means that the caller may go on, not that the ad has been closed: it comes before
    // any frame has run.
    EXPECT_THAT(screen.answers, ElementsAre("Ad_Interstitial_End"));
    const engine::Ref<Screen> old_scene = screen;
    foundation::Data_Manager::ScreenChange(foundation::scenes::title);
    game.wait(2);
    EXPECT_TRUE(support::shows_interstitial_ad(game));

    close_ad(game);
    game.wait_for_scene("Title");
    // The reference turns false once the old scene and its screen have been destroyed.
    EXPECT_FALSE(old_scene);
    EXPECT_EQ(support::analytics_calls(game).back(),
              R"(trackEvent ["adevent","inst","{\"ad_inst_show_success\":1}"])");
}

TEST_F(Ads, TheBannerKeepsToTheFootAndGoesWithASceneChange) {
    start();
    auto& ads = GameAdManager::Instance();
    ads.ShowBanner();
    // A second request while the banner is up must do no harm: hiding it below still has to leave
    // none.
    ads.ShowBanner();
    // A copy, since the iterator found in it is used further down.
    const auto sprites = game.look().sprites;
    const auto banner = std::ranges::find(sprites, "Sprite/House_Banner/Post", &platform::Seen::content);
    ASSERT_NE(banner, sprites.end());
    // Half the height of 80 added to 984 gives 1024 as the lower edge, and the width of 576 around
    // 288 starts at 0.
    EXPECT_EQ(banner->centre, (engine::Vec2{288, 984}));
    EXPECT_EQ(banner->size, (engine::Vec2{576, 80}));

    ads.HideBannerForSeconds(2);
    // Asked to hide for 2 seconds, the banner is still away after 2.9 and back after 3.1.
    game.wait(2.9);
    EXPECT_FALSE(support::shows_banner_ad(game));
    game.wait(0.2);
    EXPECT_TRUE(support::shows_banner_ad(game));

    foundation::Data_Manager::ScreenChange(foundation::scenes::title);
    game.wait_for_scene("Title");
    EXPECT_FALSE(support::shows_banner_ad(game));
}

TEST_F(Ads, TheStubPaysAtOnceInTheEditorAndForAKindThatIsSwitchedOff) {
    for (const bool editor : {true, false}) {
        game.options.editor = editor;
        Screen& screen = start();
        // Switches off videos alone, so outside the editor the banner still appears while the
        // video is paid for at once.
        if (!editor) NimbraAdMgr::GetConfig()->AndroidVideoPlatform = E_AndroidAdPlatform::NONE;
        screen.ask_for_video();
        EXPECT_THAT(screen.answers, ElementsAre("Reward", "Ad_Move_Close"));
        EXPECT_FALSE(support::shows_video_ad(game));
        GameAdManager::Instance().ShowBanner();
        EXPECT_EQ(support::shows_banner_ad(game), !editor);
    }
    // The kind of ad is looked up without regard to upper and lower case.
    EXPECT_EQ(NimbraAdMgr::GetConfig()->GetAdConfigureID("vIDEO"), "house-video");
}

TEST_F(Ads, EveryAdFitsInEveryLanguage) {
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        Screen& screen = start();
        GameAdManager::Instance().ShowBanner();
        GameAdManager::Instance().ShowInterstitial();
        // The interstitial is closed before the video is requested, so both get their turn on the
        // screen.
        close_ad(game);
        screen.ask_for_video();
        support::watch_ad(game);
        // Faults are checked inside the loop, so that a failure names the language it came from.
        EXPECT_THAT(engine::take_faults(), IsEmpty()) << language;
    }
}

}  // namespace
}  // namespace publisher
