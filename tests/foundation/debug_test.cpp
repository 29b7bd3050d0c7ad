/*
 * Drives the debug scenes through their buttons and checks what they draw, show or log. The
 * fixture starts a normal game, and visit() then loads a scene directly and gives it 0.2 s to
 * settle. Tests that read the log begin listening after the scene has loaded, then act and search
 * what was heard.
 */
#include <gmock/gmock.h>

#include "engine/services/http.h"
#include "foundation/debug/collider_outlines.h"
#include "foundation/debug/log_menu.h"
#include "support/game.h"
#include "support/log.h"
#include "support/records.h"

namespace foundation {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DebugScreens : public testing::Test {
protected:
    void SetUp() override { game.start(support::beginner_record()); }
    void visit(const std::string& scene) {
        game.driver().load_scene(scene);
        game.wait(0.2);
    }

    support::TestGame game;
};

TEST_F(DebugScreens, TheConsoleKeepsItsTextAcrossScenesAndMailsIt) {
    EXPECT_FALSE(game.has_control("Btn_Mail"));
    visit("Debug_Log");
    // Clear comes first, so the text expected below holds just what the later presses log. The
    // Warning press adds no line to it.
    for (const char* button : {"Btn_Clear", "Info", "Warning", "Error"}) game.tap(button);
    visit("Debug_Log");
    EXPECT_EQ(engine::find_all_by_type<LogMenu>().size(), 1U);
    EXPECT_EQ(game.text_of("Content/Text"), "A notice.\nAn error.\n");
    const auto texts = engine::find_all_by_type<engine::Text>();
    const auto shown =
        std::ranges::find(texts, "A notice.\nAn error.\n", [](const auto& text) { return text->text(); });
    ASSERT_NE(shown, texts.end());
    EXPECT_FALSE((*shown)->letter(0).color);
    // The notice and its line break take indexes 0 to 9, so letter 10 is the first one of the
    // error.
    EXPECT_EQ((*shown)->letter(10).color, engine::Color::hex(0xff0000)) << "an error is red";

    game.tap("Btn_Mail");
    // The mail carries the colour tags as text, whereas the screen turns them into letter colours.
    EXPECT_EQ(engine::url_unescape(game.platform().opened_urls.at(0)),
              "mailto:support@example.org?subject=ログ送信&body=A notice.\n<color=red>An error.</color>\n");
    game.tap("Btn_OnOff");
    EXPECT_FALSE(game.shows_text("A notice."));
}

TEST_F(DebugScreens, OutlinesFollowTheirButtonsAndTheirColliders) {
    const auto drawn = [] {
        return std::ranges::count_if(engine::find_all_by_type<engine::Line>(),
                                     [](const auto& line) { return !line->points.empty(); });
    };
    visit("Debug_Collider");
    // The order matters: the first Create draws nothing because outlines start switched off, while
    // the last one draws four because On outlasts the Delete.
    for (const auto& [button, outlines] :
         {std::pair{"Create", 0}, {"On", 4}, {"Off", 0}, {"On", 4}, {"Delete", 0}, {"Create", 4}}) {
        game.tap(button);
        game.wait(0.1);
        EXPECT_EQ(drawn(), outlines) << button;
    }
    engine::find_by_type<engine::Collider>()->enabled = false;
    game.wait(0.1);
    EXPECT_EQ(drawn(), 3);

    // The outlines went with their scene, and the list still holds them.
    visit("Debug_Collider");
    game.tap("Off");
    game.tap("Delete");
}

TEST_F(DebugScreens, TheFrameReporterSpeaksOnlyOfSlowSeconds) {
    visit("Debug_Load");
    EXPECT_EQ(engine::scene_name(), "SampleScene");
    const auto& log = support::HeardLog::listen();
    game.wait(5);
    EXPECT_THAT(log, Not(Contains(HasSubstr("FPS"))));
    // Sixty frames of 1/30 s make two slow seconds, enough for a report; the five seconds before
    // ran at the normal rate and gave none.
    for (int frame = 0; frame < 60; ++frame) game.run().frame(1.0 / 30);
    EXPECT_THAT(log, Contains(HasSubstr(", FPS : 30 ")));
}

TEST_F(DebugScreens, TheOtherTestScreensShowWhatTheyTry) {
    visit("Debug_Camera");
    EXPECT_EQ(game.text_of("Resolution"), "横：576/縦：1024/nX：288/Y:512");

    visit("Debug_Scroll");
    const auto& log = support::HeardLog::listen();
    game.tap("Page_3/Btn_Ok");
    EXPECT_THAT(log, Contains("データ配列3番のボタンが押されました。"));
    game.tap("BTN_3");
    EXPECT_EQ(game.text_of("Page_1/No"), "データ配列番号：4");
    EXPECT_FALSE(game.has_control("Page_2/Btn_Ok"));

    visit("SampleScene");
    const auto letters = engine::find_by_name("Letters");
    game.tap("Button_EffectPlay");
    // The old reference is empty because the button destroyed that object; the search by name
    // finds its replacement.
    EXPECT_FALSE(letters);
    EXPECT_TRUE(engine::find_by_name("Letters"));
}

}  // namespace
}  // namespace foundation
