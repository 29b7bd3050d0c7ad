/*
 * Reads or skips a story through the talk window and its choices. The shared loop in read waits
 * for a line, a choice or the end, deals with it and adds it to the transcript. read_story runs
 * that loop to the end and then waits for the next scene, while read_story_until stops it at a
 * given line and stays in the story.
 */
#include "support/robot/story.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "foundation/language/localized.h"

namespace support::robot {
namespace {

constexpr const char* talk_window = "Tark/Btn_Put";
// Counts transcript entries, lines and answers together, so that a story going in circles ends in
// an exception.
constexpr size_t longest_story = 200;

bool in_story() {
    return engine::scene_name().starts_with("S_Tark_");
}

void wait_for_story(TestGame& game) {
    game.wait_until(in_story, "a story");
    game.wait_for_control("Btn_Skip");
}

void wait_for_next_scene(TestGame& game) {
    game.wait_until([] { return !in_story(); }, "the end of the story");
    game.wait_for_scene(std::string(engine::scene_name()));
}

/// All of the line in the talk window, however much of it has been typed. Empty while there is none.
std::string current_line() {
    const auto text = engine::find_by_name("Text_Serifu");
    return text ? text->get<engine::Text>()->text() : "";
}

// Returns either when the story is over or when last_line shows, which is then neither recorded
// nor tapped away. Without a last_line no line compares equal, so only the end of the story
// returns.
std::vector<std::string> read(TestGame& game, std::vector<int> answers,
                              std::optional<std::string> last_line) {
    wait_for_story(game);
    std::vector<std::string> transcript;
    for (size_t answered = 0; transcript.size() < longest_story;) {
        const auto over = [] { return !engine::find_by_name("Btn_Skip") || !in_story(); };
        game.wait_until([&] { return over() || !current_line().empty() || engine::find_by_name("Serect"); },
                        "a line or a choice");
        if (over()) return transcript;
        if (const std::string line = current_line(); line.empty()) {
            // A choice is answered only while no line shows. With answers {1}, the first choice
            // presses Btn_Put_1 and each later one Btn_Put_0.
            const auto button = game.control(
                fmt::format("Serect/Btn_Put_{}", answered < answers.size() ? answers[answered++] : 0));
            transcript.push_back(button.content);
            game.driver().tap(button.centre);
        } else {
            if (line == last_line) return transcript;
            transcript.push_back(line);
            read_line(game);
        }
    }
    throw std::runtime_error("the story does not end");
}

}  // namespace

std::vector<std::string> read_story(TestGame& game, std::vector<int> answers) {
    auto transcript = read(game, std::move(answers), std::nullopt);
    wait_for_next_scene(game);
    return transcript;
}

void read_story_until(TestGame& game, std::string_view line_key, std::vector<int> answers) {
    const std::string line = foundation::localized(line_key);
    read(game, std::move(answers), line);
    // read also returns when the story ends early, so the line on the screen tells the two cases
    // apart.
    if (current_line() != line) throw std::runtime_error(fmt::format("the story never came to {}", line_key));
}

void read_line(TestGame& game) {
    // Pressed first and then looked at, since a short line may complete itself under the finger.
    const engine::Vec2 place = game.wait_for_control(talk_window).centre;
    // Ends with the tap during whose press the cursor showed, so there is at least one tap and the
    // pointer is up afterwards.
    for (bool complete = false; !complete;) {
        game.driver().down(place);
        complete = game.shows_sprite("UI/Cursor");
        game.driver().up(place);
    }
}

void skip_story(TestGame& game) {
    wait_for_story(game);
    game.tap("Btn_Skip");
    wait_for_next_scene(game);
}

}  // namespace support::robot
