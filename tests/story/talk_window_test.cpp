/*
 * Builds the dialogue panel inside a running game and drives it directly, without a story. The
 * panel reports to a Listener, which writes each message down as a string, so tests can compare
 * the whole sequence at once.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/services/audio.h"
#include "story/talk/dialogue_panel.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using testing::ElementsAre;

// Receives the messages of both the talk and the choice. Their numbers are kept in the strings, so
// a wrong index shows up as well as a wrong order.
class Listener : public engine::Component {
public:
    static constexpr engine::Message started{"Start"};
    static constexpr engine::Message ended{"End"};
    static constexpr engine::Message over{"Over"};
    static constexpr engine::Message answered{"Answer"};

    Listener() {
        on(started, [this](int line) { heard.push_back(fmt::format("start {}", line)); });
        on(ended, [this](int lines) { heard.push_back(fmt::format("end {}", lines)); });
        on(over, [this] { heard.emplace_back("over"); });
        on(answered, [this](int button) { heard.push_back(fmt::format("answer {}", button)); });
    }

    std::vector<std::string> heard;
};

class TalkWindow : public testing::Test {
protected:
    TalkWindow() {
        game.start(support::beginner_record());
        game.wait(1);
        dialogue.emplace(story::build_dialogue_panel(*engine::find_by_tag("Canvas")));
        listener = engine::scene().add_child("Listener").add<Listener>();
        game.driver().frames(1);
        dialogue->canvas.Serifu_Set(true);
        // Drops the sounds made while starting up, so that tests count only the voices of their
        // own lines.
        engine::take_heard_sounds();
    }

    void say(std::optional<std::string> name, std::vector<std::string> lines) {
        dialogue->talk.Serifu_Set(std::move(name), std::move(lines), listener->object(), Listener::started,
                                  Listener::ended, Listener::over, "Kaiwa_0");
    }

    support::TestGame game;
    std::optional<story::Dialogue> dialogue;
    engine::Ref<Listener> listener;
};

TEST_F(TalkWindow, TypesTenLettersASecondAndATapCompletesTheLineOnce) {
    say("Tama", {"一二三四五六七八九十一二三四五六七八九十", "Mew"});
    // At ten letters a second, 0.52 seconds show five of the twenty.
    game.wait(0.52);
    EXPECT_EQ(game.text_of("Text_Serifu"), "一二三四五");
    EXPECT_FALSE(game.shows_sprite("Cursor"));

    game.tap("Btn_Put");
    EXPECT_EQ(game.text_of("Text_Serifu"), "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_TRUE(game.shows_sprite("Cursor"));
    game.wait(3);
    // The line is already complete, so this tap moves on to "Mew", which is typed out within the
    // second that follows. The last tap closes the talk. "start" carries the line's index, "end"
    // the number of lines finished.
    game.tap("Btn_Put");
    game.wait(1);
    game.tap("Btn_Put");
    EXPECT_THAT(listener->heard, ElementsAre("start 0", "end 1", "start 1", "end 2", "over"));
    EXPECT_FALSE(game.has_control("Btn_Put"));
}

TEST_F(TalkWindow, VoicesLettersButNotPunctuation) {
    // Only "a" and "猫" are letters, hence two voices.
    say("Tama", {"…！ ?a。猫、"});
    game.wait(2);
    EXPECT_THAT(engine::take_heard_sounds(), ElementsAre("Kaiwa_0", "Kaiwa_0"));
}

TEST_F(TalkWindow, ShowsNoNamePlateForNarration) {
    say("Tama", {"Mew"});
    // Starting a new talk replaces the one still running, and without a name the plate has to go.
    say(std::nullopt, {"She said."});
    EXPECT_FALSE(game.shows_sprite("Pill"));
    say("Gen", {"Hmph."});
    EXPECT_EQ(game.text_of("Text_Name"), "Gen");
}

TEST_F(TalkWindow, EndsATalkWithoutLinesAtOnce) {
    say("Tama", {});
    // No line starts or ends, but "over" must still come, or whoever waits for it would hang.
    EXPECT_THAT(listener->heard, ElementsAre("over"));
    EXPECT_FALSE(game.has_control("Btn_Put"));
}

TEST_F(TalkWindow, OffersAButtonForEachAnswer) {
    dialogue->choice.Serect_Set({"Tuna", "Egg"}, listener->object(), Listener::answered);
    EXPECT_FALSE(game.has_control("Btn_Put_2"));
    EXPECT_EQ(game.control("Btn_Put_1").content, "Egg");
    game.tap("Btn_Put_1");
    // Answers are numbered from 0, and one answer takes the buttons away.
    EXPECT_THAT(listener->heard, ElementsAre("answer 1"));
    EXPECT_FALSE(game.has_control("Btn_Put_0"));
}

}  // namespace
