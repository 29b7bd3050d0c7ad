/*
 * Plays through the three books of the home screen, for sushi, fish and guests, by tapping as a
 * player would. A test shapes a saved record, starts the game from it on the home scene, opens a
 * book, and from its list a detail. Results are read both from the screen and from the game's
 * record, since a purchase or a look has to change the two together. Tests that need several
 * starting points kill the game between rounds and start it again from a changed record.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "home/books/sushi/sushi_up.h"
#include "support/ads.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using foundation::Game_Data;
using foundation::localized;
using foundation::SaveData;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Books : public testing::Test {
protected:
    // Starts the game from the record as it stands at this moment, so changes to the record have
    // to come before the call.
    void open(std::string_view book) {
        game.start(record, "S_Serect");
        press(book);
    }

    /// Taps, and lets whatever pops come to rest.
    void press(std::string_view control) {
        game.tap(control);
        game.wait(0.3);
    }

    // Closes whatever lies on top. From a detail the first call returns to the book's list and a
    // second one leaves the book.
    void close() { press("Btn_Exit"); }

    /// Scrolls the list in view until one of its cells can be reached.
    void scroll_to(const std::string& cell) {
        // Turns the wheel one way only, so cells have to be asked for in the order of the list.
        // After ten turns it gives up silently, and the press that follows has to cope with the
        // missing cell.
        for (int turns = 0; !game.has_control(cell) && turns < 10; ++turns)
            game.driver().wheel(game.control("ScrollView").centre, 1);
    }

    /// The pictures of a name that are shown under a path.
    int count(std::string_view picture, std::string_view under) const {
        // The picture is matched at the end of its name but the path anywhere, as plain text. That
        // is why callers write Page_1/ with the slash: Page_1 alone would also count Page_12.
        return static_cast<int>(std::ranges::count_if(game.look().sprites, [&](const auto& seen) {
            return support::path_ends_with(seen.content, picture) &&
                   seen.path.find(under) != std::string::npos;
        }));
    }

    /// How full the guest's bar is drawn.
    float satisfaction() const {
        // Relies on the fill being listed directly after its bar, and divides their widths. The
        // result is -1 where no bar is drawn, which can't be mistaken for an empty one at 0.
        const auto sprites = game.look().sprites;
        const auto bar = std::ranges::find(sprites, "Satisfaction", &platform::Seen::name);
        return bar == sprites.end() ? -1 : std::next(bar)->size.x / bar->size.x;
    }

    SaveData record = support::middling_record();
    support::TestGame game;
};

TEST_F(Books, ASushiLevelIsBoughtOnlyWithItsPriceAndWithinTheStallsLimit) {
    struct Case {
        int stall, level, money;
        const char* caption;
        int level_after, money_after;
    };
    // The step from level 1 costs 1030: exactly that much buys it and leaves 0, one less buys
    // nothing. A sushi can't rise above the stall's own level, however much money there is, and
    // level 4 is the top.
    for (const Case& offer : {Case{2, 1, 1030, "LvUp", 2, 0}, Case{2, 1, 1029, "NoMoney", 1, 1029},
                              Case{2, 2, 9000, "LvNo", 2, 9000}, Case{0, 0, 9000, "LvNo", 0, 9000},
                              Case{4, 4, 9000, "LvMax", 4, 9000}}) {
        SCOPED_TRACE(offer.caption);
        record.Mise_Lv = offer.stall;
        record.Sushi_Lv[1] = offer.level;
        record.My_Money = offer.money;
        open("Btn_Sushi");
        press("Page_1");
        EXPECT_TRUE(game.shows_text(localized(offer.caption)));

        press("Btn_LvUp");
        // The second press must have no effect. After the successful purchase the level equals the
        // stall's and the money is gone.
        press("Btn_LvUp");
        // Gives the money counter time to count to its new value before its text is read.
        game.wait(1);
        close();
        EXPECT_EQ(game.record().Sushi_Lv[1], offer.level_after);
        EXPECT_EQ(game.record().My_Money, offer.money_after);
        EXPECT_EQ(game.text_of("Money/Text"), foundation::thousands(offer.money_after));
        // Stars run one ahead of the level, because level 0 already shows one.
        EXPECT_EQ(count("Star_On", "Page_1/"), offer.level_after + 1);
        game.kill();
    }
}

TEST_F(Books, ASushisDetailComparesItsLevelsAndCountsWholePieces) {
    // At six to a piece, 23 slices make three whole pieces, and the five left over are not
    // counted.
    record.Kirimi_Cnt[1] = 23;
    open("Btn_Sushi");
    press("Page_1");
    for (const auto& [name, text] : {std::pair{"Now/Slices", "×6"},
                                     {"Now/Price", "180"},
                                     {"Next/Slices", "×7"},
                                     {"Next/Price", "280"},
                                     {"Stock/Slices", "×23"},
                                     {"Stock/Pieces", "×3"}})
        EXPECT_EQ(game.text_of(name), text) << name;

    close();
    press("Page_0");
    // The first sushi's detail shows no stock at all.
    EXPECT_FALSE(game.shows_text(localized("Book_Stock")));
}

TEST_F(Books, TheLastSushiToReachTheTopWinsTheTrophy) {
    // Sushi 1 is one step below the top in both rounds. With sushi 30 at -1 the purchase leaves
    // the set incomplete; with it at 4 the purchase completes it.
    for (const int other_level : {-1, 4}) {
        const bool won = other_level == 4;
        record = support::complete_record();
        record.Sushi_Lv[1] = 3;
        record.Sushi_Lv[30] = other_level;
        open("Btn_Sushi");
        EXPECT_EQ(count("Trophy", "Summary"), 0);

        press("Page_1");
        press("Btn_LvUp");
        EXPECT_EQ(game.record().Gest_Ending_New, won);
        // Value turns the match into a bool, so one line demands the report when the trophy is won
        // and its absence when it isn't.
        EXPECT_EQ(testing::Value(support::analytics_calls(game), Contains(HasSubstr(R"("Trophy","Sushi")"))),
                  won);
        // Directly, because the notice of the trophy lies over the button.
        engine::find_by_type<home::Sushi_Up>()->Btn_Exit();
        EXPECT_EQ(count("Trophy", "Summary"), won ? 1 : 0);
        game.kill();
    }
}

TEST_F(Books, LookingAtTheLastNewThingClearsItsBadgeAndTheHomeButtons) {
    record.Sushi_New[2] = record.Sakana_New[2] = record.Gest_New[2] = true;
    game.start(record, "S_Serect");
    for (const char* book : {"Btn_Sushi", "Btn_Sakana", "Btn_Gest"}) {
        SCOPED_TRACE(book);
        press(book);
        close();
        // The first visit opens the book without looking at the new page, and that must leave the
        // home button's badge alone.
        EXPECT_EQ(count("Badge", std::string("Buttons/") + book), 1);

        press(book);
        EXPECT_EQ(count("Badge", "Page_2/"), 1);
        press("Page_2");
        close();
        // The badge in the list goes once the detail has been seen; the home button follows when
        // the book is closed.
        EXPECT_EQ(count("Badge", "Page_2/"), 0);
        close();
        EXPECT_EQ(count("Badge", std::string("Buttons/") + book), 0);
    }
}

TEST_F(Books, ASushiOrAFishNotYetFoundStaysShut) {
    record = support::beginner_record();
    game.start(record, "S_Serect");
    for (const char* book : {"Btn_Sushi", "Btn_Sakana"}) {
        press(book);
        press("Page_1");
        EXPECT_EQ(count("Panel", "/Detail/"), 0) << book;
        // As no detail has opened, this closes the book itself and makes the next book's button
        // reachable again.
        close();
    }
}

TEST_F(Books, AFishsDetailGoesByItsIdAndItsLevel) {
    constexpr int salmon = 12;
    constexpr int albacore = 14;
    // The record's arrays go by position and not by id, so the id has to be converted first.
    // Albacore has id 14 but stands on Page_5.
    record.Sakana_Lv[Game_Data::fish_position(albacore)] = 2;
    record.Sakana_Cnt[Game_Data::fish_position(albacore)] = 100;
    record.Sakana_Lv[Game_Data::fish_position(salmon)] = 4;
    open("Btn_Sakana");

    press("Page_5");
    EXPECT_EQ(count("Sakana_14_0", "Detail"), 1);
    // With 100 caught and 5 still to go, the next level comes at 105.
    EXPECT_EQ(game.text_of("Progress"), "再钓 5 只就能升级");
    EXPECT_EQ(game.text_of("Weight"), "×14");
    EXPECT_EQ(game.text_of("Depth"), "〜50m");
    EXPECT_EQ(game.text_of("Kirimi_0/Count"), "×6");
    // Albacore yields one kind of cut, so the second card stays empty; the salmon further down
    // fills it.
    EXPECT_EQ(count("Card", "Kirimi_1"), 0);
    close();

    scroll_to("Page_12");
    press("Page_12");
    EXPECT_EQ(game.text_of("Progress"), localized("Lv_Max"));
    EXPECT_EQ(game.text_of("Kirimi_1/Name"), localized("Sushi_14"));
}

TEST_F(Books, AGuestsEpisodesAndBarFollowTheirLevel) {
    // 5 fills a quarter of the bar, so at this guest's level it takes 20 to fill it.
    record.Gest_Bar[0] = 5;
    record.Gest_Lv[1] = 4;
    open("Btn_Gest");

    press("Page_0");
    EXPECT_TRUE(game.shows_text(localized("SP_Story_0_1")));
    EXPECT_FALSE(game.shows_text(localized("SP_Story_0_2")));
    EXPECT_NEAR(satisfaction(), 0.25, 0.02);
    close();

    press("Page_1");
    // At level 4 the bar is drawn full.
    EXPECT_NEAR(satisfaction(), 1, 0.02);
    close();

    press("Page_4");
    EXPECT_EQ(game.text_of("Detail/Panel/Curtain/Text"), localized("SP_Null"));
    EXPECT_EQ(count("Kyaku_null", "Detail"), 1);
    EXPECT_EQ(count("Lock", "Page_0/"), 1);
    EXPECT_FALSE(game.shows_text(localized("SP_Story_1_0")));
    // A guest not yet known has no bar at all, as opposed to an empty one.
    EXPECT_EQ(satisfaction(), -1);
}

TEST_F(Books, OnlyAWatchedVideoRevealsWhatAGuestWants) {
    open("Btn_Gest");
    press("Page_4");
    press("Btn_Sushi_2/Btn_Hint");

    press("Btn_Ad");
    // Btn_0 turns the offer down, so no video may start; Btn_1 accepts it.
    press("Massage/Btn_0");
    EXPECT_FALSE(support::shows_video_ad(game));

    // Spoils one ad only: the guest's wish must stay hidden after it, and the next attempt goes
    // through.
    support::fail_next_ad();
    press("Btn_Ad");
    press("Massage/Btn_1");
    EXPECT_FALSE(game.record().Gest_Sushi[4]);

    press("Btn_Ad");
    press("Massage/Btn_1");
    support::watch_ad(game);
    EXPECT_FALSE(game.has_control("Btn_Ad"));
    EXPECT_FALSE(game.has_control("Btn_Hint"));
    EXPECT_EQ(count("Star_On", "Sushi_Gloop"), 4);
    // The reveal must survive a restart, and it must belong to this guest alone, not to the one
    // after.
    game.restart();
    EXPECT_TRUE(game.record().Gest_Sushi[4]);
    EXPECT_FALSE(game.record().Gest_Sushi[5]);
}

TEST_F(Books, AnOpenBookIsNotPaintedAgainUntilItsListMoves) {
    open("Btn_Sushi");
    game.wait(1);
    // Beneath the book the boat bobs and the target card sways; only their parts are painted again.
    const auto painted_in = [&](int frames) {
        int64_t pixels = 0;
        for (int frame = 0; frame < frames; ++frame) {
            game.driver().frames(1);
            // Adds up the area repainted in each frame. The sum is then averaged and divided by
            // the whole screen of 576 by 1024 pixels.
            pixels += game.platform().refresh().area();
        }
        return static_cast<double>(pixels) / frames / (576 * 1024);
    };
    // Measured and thrown away, so that painting left over from opening the book isn't charged to
    // the count below.
    painted_in(1);
    // Two hundredths of the screen are about 11,800 pixels a frame.
    EXPECT_LT(painted_in(120), 0.02);
    game.driver().wheel(game.control("ScrollView").centre, 1);
    EXPECT_GT(painted_in(10), 0.05);
}

TEST_F(Books, EveryPageFitsInEveryLanguage) {
    constexpr int pooled_cells = 18;
    record = support::complete_record();
    // One sushi and one fish are held below the top, so that details with a next level are laid
    // out as well as finished ones.
    record.Sushi_Lv[1] = record.Sakana_Lv[1] = 3;
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        game.start(record, "S_Serect");
        for (const auto& [book, pages] : {std::pair{"Btn_Sushi", 31}, {"Btn_Sakana", 28}, {"Btn_Gest", 10}}) {
            press(book);
            for (int page = 0; page < pages; ++page) {
                // The list reuses its 18 cells, so page 20 appears in the cell named Page_2.
                const std::string cell = "Page_" + std::to_string(page % pooled_cells);
                scroll_to(cell);
                press(cell);
                // Brings the lower part of a long detail into view too.
                if (game.has_control("ScrollView")) game.driver().wheel(game.control("ScrollView").centre, 3);
                close();
            }
            close();
        }
        // No sizes are compared here: a page that doesn't fit has to show up as a fault in the
        // engine's log.
        EXPECT_THAT(engine::take_faults(), IsEmpty()) << "language " << language;
        game.kill();
    }
}

}  // namespace
