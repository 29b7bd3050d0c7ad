/*
 * Starts the whole game and checks the title by what a player meets there: reachable controls,
 * texts, pictures, sounds and opened pages.
 */
#include <gmock/gmock.h>

#include "engine/services/audio.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using testing::ElementsAre;

TEST(Title, GreetsAReturningPlayerWithOneButton) {
    support::TestGame game;
    game.start(support::beginner_record());
    game.wait(1);

    // One matcher in ElementsAre also fixes the count, so a second reachable control fails.
    EXPECT_THAT(game.look().controls, ElementsAre(testing::Field(&platform::Seen::content, "开始游戏")));
    EXPECT_EQ(game.text_of("Version"), "ver1.2.0");
    EXPECT_TRUE(game.shows_sprite("Language_Image/hans/Logo"));
    EXPECT_THAT(engine::take_heard_sounds(), ElementsAre("Pon"));
}

TEST(Title, OffersItsQuestionsPageInJapaneseOutsideThisEdition) {
    support::TestGame game;
    game.options.overrides = {.edition = false, .language = 2};
    game.start(support::beginner_record());

    // The Osirase panel is closed before Btn_QA is tapped.
    game.tap("Osirase/Panel/Btn_Exit");
    game.tap("Btn_QA");
    EXPECT_THAT(game.platform().opened_urls, ElementsAre("https://www.example.org/apps/51/qa/index.html"));
}

}  // namespace
