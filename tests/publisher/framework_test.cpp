/*
 * Runs the framework layer inside a test game and checks what callers rely on, from singletons and
 * events to pausing, stored ids and the Java utilities. The fixture starts the game from a
 * beginner's record before each of its tests, and a test then moves frames, scenes or launches on
 * itself. Small helper classes count their initialisations or write down what they hear. The JSON
 * and lock tests at the end need no game.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/services/java.h"
#include "platform/stand_in/android_utilities.h"
#include "publisher/core/framework_utils.h"
#include "publisher/core/game_event_mgr.h"
#include "publisher/core/nb_app_state.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/core/nimbra_system.h"
#include "publisher/core/read_write_lock.h"
#include "publisher/lomex_rec.h"
#include "support/game.h"
#include "support/records.h"

namespace publisher {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum TEventLayer::LayerEnum;

class Framework : public testing::Test {
protected:
    void SetUp() override { game.start(support::beginner_record()); }
    support::TestGame game;
};

// The counter tells a component that was found in the scene (0) from one that Instance() had to
// make (1).
struct Manager : SingletonComponent<Manager> {
    void OnSingletonInit() override { ++initialised; }
    int initialised = 0;
};

class Plain : public Singleton<Plain> {
public:
    void OnSingletonInit() override { ++initialised; }
    int initialised = 0;

private:
    friend class publisher::SingletonCreator;
    Plain() = default;
};

TEST_F(Framework, AComponentSingletonIsFoundInTheSceneOrElseMadeAndKept) {
    const Manager& placed = engine::scene().add_child("Placed").add<Manager>();
    EXPECT_EQ(&Manager::Instance(), &placed);
    EXPECT_EQ(placed.initialised, 0);

    // Loading a scene drops the placed component, so the next Instance() must make one. The second
    // load shows that the made one is kept.
    game.driver().load_scene("Title");
    const engine::Ref<Manager> made = Manager::Instance();
    game.driver().load_scene("Title");
    ASSERT_TRUE(made);
    EXPECT_EQ(&Manager::Instance(), made.get());
    EXPECT_EQ(made->object().name, "[Singleton]Manager");
    EXPECT_EQ(made->initialised, 1);
}

TEST_F(Framework, ThreadsShareOnePlainSingleton) {
    // std::launch::async forces a thread of its own for each call. The default policy could run
    // both lambdas one after the other inside get(), and no race would be tried.
    auto first = std::async(std::launch::async, [] { return &Plain::Instance(); });
    auto second = std::async(std::launch::async, [] { return &Plain::Instance(); });
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(Plain::Instance().initialised, 1);
}

TEST_F(Framework, ASecondStartUpObjectRemovesItself) {
    const auto first = LomexRec::Instance();
    const engine::Ref<LomexRec> second = engine::scene().add_child("LomexRec").add<LomexRec>();
    game.driver().frames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

// leave() unsubscribes from inside the event that called it, so the listeners change while they
// are being called. It builds its delegate anew, which has to count as equal to the one
// subscribed.
struct Listener {
    void hear(int id, const EventParameters& /*parameters*/) { heard.push_back(id); }
    void leave() { GameEventMgr::Instance().Unsubscribe(7, OnEvent::of<&Listener::leave>(*this), UI_EVT); }
    std::vector<int> heard;
};

TEST_F(Framework, EventsReachTheListenersOfTheirKeyAndLayer) {
    auto& events = GameEventMgr::Instance();
    Listener listener;
    const auto hear = OnEvent::of<&Listener::hear>(listener);
    // leave() is subscribed first, so hear() comes after it and must be neither skipped nor called
    // twice when leave() drops out during Send().
    EXPECT_TRUE(events.Subscribe(7, OnEvent::of<&Listener::leave>(listener), UI_EVT));
    EXPECT_TRUE(events.Subscribe(7, hear, UI_EVT));
    EXPECT_FALSE(events.Subscribe(7, hear, UI_EVT));
    EXPECT_TRUE(events.Subscribe(65536, hear, GAMEPLAY_EVT));
    EXPECT_FALSE(events.Subscribe(65537, hear, GAMEPLAY_EVT));

    EXPECT_TRUE(events.Send(7, UI_EVT));
    EXPECT_FALSE(events.Send(7, GAMEPLAY_EVT));
    // Listeners get a different id from the one sent: 7 arrives as 65543, which is 65536 more, and
    // further down 65536 arrives as 262144, which is 196608 more.
    EXPECT_THAT(listener.heard, ElementsAre(65543)) << "once, although the listener before it has left";

    events.Unsubscribe(7, hear, UI_EVT);
    // Send() still returns true with the last listener gone. It takes CleanUp() to make it return
    // false, and the gameplay layer is not touched by that.
    EXPECT_TRUE(events.Send(7, UI_EVT));
    events.CleanUp(UI_EVT);
    EXPECT_FALSE(events.Send(7, UI_EVT));
    EXPECT_TRUE(events.Send(65536, GAMEPLAY_EVT));
    EXPECT_THAT(listener.heard, ElementsAre(65543, 262144));
}

TEST_F(Framework, BoundActionsRunWhenThePlayerLeavesAndComesBack) {
    std::string story;
    auto& state = NBAppState::Instance();
    state.BindEvent_OnGameInBackgroud([&] { story += "left "; }, "a");
    state.BindEvent_OnGameIsFocused([&] { story += "replaced "; }, "a");
    // Replaces the action above, which has the same key and event. The action for leaving is also
    // bound under "a" and keeps its place.
    state.BindEvent_OnGameIsFocused([&] { story += "back "; }, "a");
    state.BindEvent_OnGameIsFocused(nullptr, "empty");

    engine::stage().notify_focus(false);
    engine::stage().notify_focus(true);
    EXPECT_EQ(story, "") << "focus alone is not leaving";
    for (int visit = 0; visit < 2; ++visit) {
        game.run().to_background();
        game.run().to_foreground();
        state.UnBindEvent("a");
    }
    EXPECT_EQ(story, "left back ");
}

TEST_F(Framework, ASecondPauseKeepsTheFirstTimeScale) {
    engine::set_time_scale(2);
    NimbraSystem::SetGamePauseActive(true);
    // If this call stored the scale again it would keep 0, and ending the pause would leave the
    // game standing still.
    NimbraSystem::SetGamePauseActive(true);
    EXPECT_EQ(engine::time_scale(), 0);
    NimbraSystem::SetGamePauseActive(false);
    EXPECT_EQ(engine::time_scale(), 2);
}

TEST_F(Framework, TheUserIdSurvivesARestart) {
    const std::string id = FrameworkUtils::GetRandomUserId();
    EXPECT_THAT(id, testing::MatchesRegex("android[0-9a-f]{32}"));
    game.launch();
    EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
}

TEST_F(Framework, TheGameConfigurationFallsBackToItsDefaults) {
    const std::string defaults = "1011";
    // Each expected text has one digit for each switch, in the order ShowLomexAd,
    // ShowExternalLinks, ShowContact, ShowFcm. A member left out keeps its default, so turning off
    // ShowFcm alone gives 1010. One member of the wrong type discards the whole text: with ShowFcm
    // as an array, the valid false for ShowLomexAd is lost too and the result is 1011.
    for (const auto& [text, expected] : std::map<std::string, std::string>{
             {R"({"ShowFcm":false})", "1010"},
             {"\uFEFF{\"ShowLomexAd\":false,\"ShowExternalLinks\":true,\"ShowContact\":false}\uFEFF", "0101"},
             {R"({"ShowLomexAd":false,"ShowFcm":[]})", defaults},
             {"", defaults},
             {"null", defaults},
             {"[]", defaults},
             {"{", defaults},
         }) {
        engine::java::define(NBCoreUtils::JAVA_CLASS, "readTextFileFromAssets",
                             [file = text](const auto&) { return file; });
        const auto conf = NBCoreUtils::GetGameConf();
        std::string switches;
        for (const bool on : {conf.ShowLomexAd, conf.ShowExternalLinks, conf.ShowContact, conf.ShowFcm}) {
            switches += on ? '1' : '0';
        }
        EXPECT_EQ(switches, expected) << text;
    }
}

TEST_F(Framework, TheUtilityLibraryAnswersOnADevice) {
    EXPECT_THAT(NBCoreUtils::GetDataFromAPK("assets/GameConf.json"), HasSubstr("ShowFcm"));
    EXPECT_EQ(NBCoreUtils::ReadTextFileFromAssets("../tideside/GameConf.json"), "");
    EXPECT_EQ(NBCoreUtils::DecodeBase64(NBCoreUtils::EncodeBase64("寿司")), "寿司");

    NBCoreUtils::SocialShare("title", "words", "link", "a.png");
    NBCoreUtils::SocialShare("", "words", "link", "b.png");
    const std::string shares = game.folder.read(platform::stand_in::share_journal);
    // In a raw string \n is a backslash and an n, so this matches a line break as the journal
    // escapes it. An empty title drops the brackets and the line break too.
    EXPECT_THAT(shares, HasSubstr(R"(["【title】\nwords link","a.png"])"));
    EXPECT_THAT(shares, HasSubstr(R"(["words link","b.png"])"));

    NBCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    EXPECT_EQ(game.text_of("Alert/Title"), "网络错误");
    game.tap("Btn_Alert_Ok");
    EXPECT_FALSE(game.shows_text("网络错误"));

    NBCoreUtils::ExecApplicationQuit();
    game.driver().frames(1);
    EXPECT_TRUE(game.run().ended());
}

TEST_F(Framework, InTheEditorOnlyTheGuardedCallsSurvive) {
    game.options.editor = true;
    game.launch();
    EXPECT_EQ(NBCoreUtils::ReadTextFileFromAssets("GameConf.json"), "");
    EXPECT_EQ(NBCoreUtils::GetDeviceCRC(), "unknown");
    EXPECT_FALSE(NBCoreUtils::JoinQQGroup());
    // This call passes the Java error on to its caller, while the three above answer with an empty
    // text, "unknown" and false.
    EXPECT_THROW(NBCoreUtils::IsAppOnDevice("any"), engine::java::Error);
}

TEST(FrameworkJson, Base64WrappingRoundTripsAndForgivesRubbish) {
    using Record = std::map<std::string, int>;
    const Record record{{"鱼", 3}};
    const std::string wrapped = FrameworkUtils::JsonSerializeWithBase64(record);
    EXPECT_EQ(FrameworkUtils::JsonDeserializeWithBase64<Record>("\uFEFF" + wrapped), record);
    for (const char* rubbish : {"not Base64!", "e30x", "WzFd"}) {
        EXPECT_FALSE(FrameworkUtils::JsonDeserializeWithBase64<Record>(rubbish)) << rubbish;
    }
}

TEST(FrameworkJson, ANumberThatDoesNotFitStopsAtItsLimit) {
    int count = 0;
    // 1e39 is far beyond int, and converting such a double is undefined in C++, so the value has
    // to be limited before the conversion.
    read_member({{"count", 1e39}}, "count", count);
    EXPECT_EQ(count, std::numeric_limits<int>::max());
}

TEST(FrameworkLocks, AnUpgradeLosesNoUpdate) {
    using Locks = ReadWriteLockSlimExtend;
    ReadWriteLock lock;
    int total = 0;
    const auto count = [&] {
        for (int i = 0; i < 1000; ++i) {
            Locks::PerformUsingUpgradeableReadLock(lock, [&] {
                // Only one thread at a time may hold the upgradeable lock, so nobody writes
                // between this read and the write below. With plain read locks both threads could
                // see 5 and both store 6, and the total would end below 2000.
                const int seen = total;
                Locks::PerformUsingWriteLock(lock, [&] { total = seen + 1; });
            });
        }
    };
    auto other = std::async(std::launch::async, count);
    count();
    other.get();
    Locks::PerformUsingReadLock(lock, [&] { EXPECT_EQ(total, 2000); });
}

}  // namespace
}  // namespace publisher
