#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/data/game_data.h"
#include "support/robot/player.h"

namespace {

using foundation::Game_Data;
using support::robot::Playthrough;
using Item = support::robot::Ledger::Item;

constexpr int last_stamp = 45;
/// The day after the credits, and a few missed targets. More would be a grind.
constexpr int spare_days = 5;

std::vector<std::string> stories_and_credits() {
    std::vector<std::string> scenes;
    // The scenes of stories 5 and 6 bear each other's number.
    for (const int number : {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11})
        scenes.push_back(fmt::format("S_Tark_{}", number));
    scenes.emplace_back("S_Ending");
    return scenes;
}

std::vector<int> bonuses_up_to(int stamps) {
    std::vector<int> bonuses;
    for (int stamp = 1; stamp <= stamps; ++stamp) {
        if (const int bonus = Game_Data::day(stamp).bonus; bonus > 0) bonuses.push_back(bonus);
    }
    return bonuses;
}

// A fault anywhere on the way fails the test when the game quits.
TEST(StartToCredits, ANewPlayerEarnsEveryStampAndTheMoneyAddsUp) {
    support::TestGame game;
    game.launch();
    Playthrough played = support::robot::play_to_the_credits(game);
    game.quit();

    const foundation::SaveData saved = game.record_in_file();
    EXPECT_GE(played.stamps, last_stamp);
    EXPECT_LE(played.days(), last_stamp + spare_days);
    EXPECT_EQ(saved.My_Stamp, played.stamps);
    EXPECT_EQ(saved.My_Story, Game_Data::Story_Ending + 1);
    std::erase_if(played.scenes, [](const std::string& scene) {
        return !scene.starts_with("S_Tark_") && scene != "S_Ending";
    });
    EXPECT_EQ(played.scenes, stories_and_credits());

    EXPECT_EQ(saved.My_Money, played.ledger.balance());
    EXPECT_EQ(played.ledger.amounts(Item::bonus), bonuses_up_to(played.stamps));
    // The ledger takes any change of money during a lesson for a gift, so these must be the cat's own.
    EXPECT_THAT(played.ledger.amounts(Item::gift),
                testing::IsSubsetOf({Game_Data::Tutorial_Money, Game_Data::Price_YataiLvUp[1],
                                     Game_Data::Price_HuneLvUp[1]}));
    EXPECT_EQ(saved.Mise_Lv, played.ledger.count(Item::stall_level));
    EXPECT_EQ(saved.Hune_Lv, played.ledger.count(Item::boat_level));
}

}  // namespace
