/*
 * Checks how a catch turns into levels, counts and slices, and how the result shows it card by
 * card. The rules are tried directly on records, without playing. The cards need a running scene,
 * which is handed a made-up catch and then told to begin its result.
 */
#include "engine/services/audio.h"
#include "fishing_game.h"

namespace fishing {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Result : public FishingGame {
protected:
    /// Shows the result of a catch that no cast could be relied on for.
    void show(const std::vector<Catch>& fishes) {
        // The scene must exist before its objects can be found, and the catch must be handed over
        // before the result begins.
        start_at_sea();
        engine::find_by_type<Turi_Result_Managaer>()->Turiage_data_save(fishes);
        manager().result_start();
    }
};

TEST_F(Result, BooksCountsLevelsAndSlices) {
    struct Case {
        const char* what;
        int level, count;
        bool rare;
        int level_after, count_after, slices;
    };
    // The albacore: fish 14, sixth in the book, for sushi 6. It takes 21, 35, 105 and 210 catches to level
    // up.
    const std::vector<Case> cases{
        {"the first", -1, 0, false, 0, 1, 3},
        {"the first never levels up", -1, 30, false, 0, 31, 3},
        {"one short", 0, 19, false, 0, 20, 3},
        {"a level-up pays at the new level", 0, 20, false, 1, 0, 5},
        {"a rare one", 2, 0, true, 2, 1, 18},
        {"to the top", 3, 209, false, 4, 0, 10},
        {"at the top", 4, 999, false, 4, 1000, 10},
    };
    start_at_sea();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SaveData record = saved;
        record.Sakana_Lv[5] = test.level;
        record.Sakana_Cnt[5] = test.count;
        // A sushi never unlocked goes from -1 to 0 with the first fish. One already at level 2
        // must keep its level.
        record.Sushi_Lv[6] = test.level == -1 ? -1 : 2;
        SaveData expected = record;
        expected.Sakana_Lv[5] = test.level_after;
        expected.Sakana_Cnt[5] = test.count_after;
        expected.Sakana_New[5] = expected.Sushi_New[6] = test.level == -1;
        expected.Sushi_Lv[6] = test.level == -1 ? 0 : 2;
        expected.Kirimi_Cnt[6] = test.slices;

        book_catch(record, {{14, test.rare}});
        // Comparing the whole record also catches a change to a field that the case does not name.
        EXPECT_EQ(record.to_json(), expected.to_json());
    }
}

TEST_F(Result, AwardsTheTrophyWhenTheLastFishReachesTheTop) {
    saved = support::complete_record();
    saved.Sakana_Lv[0] = 3;
    saved.Sakana_Cnt[0] = 89;
    // The second fish arrives when the top has been reached, and must not report the trophy again.
    show({{1}, {1}});
    EXPECT_EQ(game.record_in_file().Tutorial_Nam, 101);
    EXPECT_TRUE(game.record_in_file().Gest_Ending_New);
    EXPECT_THAT(support::analytics_calls(game), Contains(R"(customEvent ["Trophy","Sakana",true])").Times(1));
}

TEST_F(Result, ShowsACardForEachFishAndGoesHomeByItself) {
    saved.Sakana_Lv[0] = 0;
    // The first fish 1 completes the level. The rare one after it is therefore paid at the new
    // level.
    saved.Sakana_Cnt[0] = 8;
    show({{12}, {1}, {1, true}});
    game.wait_until([&] { return game.shows_sprite("Sakana_12_0"); }, "the first card");
    EXPECT_EQ(game.text_of("Text_Label"), foundation::localized("New"));
    EXPECT_TRUE(game.shows_sprite("Kirimi_One/13") && game.shows_sprite("Kirimi_One/14"));

    // Empties the list, so that only the sounds of the next two cards are compared.
    engine::take_heard_sounds();
    game.wait(0.55);
    EXPECT_TRUE(says("LevelUp"));
    EXPECT_FALSE(game.shows_sprite("Kirimi_One/14"));
    EXPECT_FALSE(game.shows_text("×3"));

    game.wait(0.55);
    EXPECT_FALSE(says("LevelUp"));
    EXPECT_EQ(game.text_of("Text_Kirimi"), "×6");
    EXPECT_EQ(game.text_of("Text_Bai"), "×3");
    EXPECT_NE(engine::find_by_type<Result_Sakana_Image>()->object().get<engine::Image>()->color,
              engine::white);
    EXPECT_THAT(engine::take_heard_sounds(), ElementsAre("JyaJyan", "Jan"));

    leave_result_alone();
    // Six slices for the plain fish and 6 × 3 for the rare one.
    EXPECT_EQ(game.record().Kirimi_Cnt[1], 6 + 18);
}

}  // namespace
}  // namespace fishing
