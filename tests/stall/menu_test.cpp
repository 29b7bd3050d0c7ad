/*
 * Plays the stall's menu screen through a running test game. A test edits `record`, then open_menu
 * or open_guests starts the game from it and taps do the rest, so the record has to be ready
 * before opening. Results are read from three places: the sprites on screen, the saved record and
 * the state of Game_Data. One test leaves the screen out and hands its menus straight to
 * commit_day.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "stall/menu/menu_rules.h"
#include "support/ads.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using foundation::Game_Data;
using foundation::localized;
using foundation::SaveData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TodaysMenu : public testing::Test {
protected:
    void open_menu() {
        game.start(record, "S_Serect");
        game.tap("Btn_Open");
        game.wait(0.1);
    }

    void open_guests() {
        open_menu();
        game.tap("Btn_Gest");
        game.wait(0.1);
    }

    /// The sushi on each plate that is shown, or -1.
    std::vector<int> plates() const {
        // Relies on drawing order: a "Plate" sprite adds -1, and a sushi drawn after it overwrites
        // that entry with the number behind the last underscore of its picture.
        std::vector<int> found;
        for (const auto& seen : game.look().sprites) {
            if (seen.path.find("Sushi_Pre_") == std::string::npos) continue;
            if (seen.name() == "Plate") {
                found.push_back(-1);
            } else {
                found.back() = std::stoi(seen.content.substr(seen.content.rfind('_') + 1));
            }
        }
        return found;
    }

    int check_marks(std::string_view under) const {
        return static_cast<int>(std::ranges::count_if(game.look().sprites, [&](const auto& seen) {
            return seen.name() == "Check" && seen.path.find(under) != std::string::npos;
        }));
    }

    // Besides the text, this checks that the message goes away with Btn_0 and that the plates are
    // as they were, so a refusal can be followed by further taps.
    void expect_refusal(std::string_view control, const std::string& reason) {
        const auto before = plates();
        game.tap(control);
        EXPECT_EQ(game.text_of("Massage/Text"), reason);
        game.tap("Massage/Btn_0");
        EXPECT_FALSE(game.shows_text(reason));
        EXPECT_EQ(plates(), before);
    }

    SaveData record = support::middling_record();
    support::TestGame game;
};

TEST_F(TodaysMenu, FillsTheFirstEmptyPlateAndCommitsTheDayInIdOrder) {
    record.Mise_Lv = 0;
    // Six slices make a piece, so 23 slices give 3 pieces and leave 5 over; the 3 turns up in
    // Neta_Menyu_Cnt below.
    record.Kirimi_Cnt[4] = 23;
    open_menu();

    for (const char* cell : {"Page_4", "Page_2"}) game.tap(cell);
    EXPECT_EQ(game.control("Btn_Start").content, "3" + localized("Btn_MenyuSyu"));
    game.tap("Btn_Start");
    // Two of three plates are filled, so the tap on Btn_Start must not commit anything yet.
    EXPECT_THAT(Game_Data::state().Neta_Menyu, IsEmpty());

    game.tap("Page_0");
    expect_refusal("Page_1", localized("Okeru_NG"));
    // Tapping a plate empties it but leaves the others in place. The gap at index 1 is then filled
    // by the next sushi, instead of 0 moving up.
    game.tap("Sushi_Pre_1");
    EXPECT_THAT(plates(), ElementsAre(4, -1, 0));
    EXPECT_EQ(check_marks("Menu_Page_Gloop"), 2);
    EXPECT_EQ(game.text_of("Plates/Text"), "2/3");
    game.tap("Page_1");
    EXPECT_THAT(plates(), ElementsAre(4, 1, 0));

    game.tap("Btn_Start");
    EXPECT_FALSE(game.has_control("Btn_Start"));
    // The committed menu is sorted by id and its counts follow that order, while Menyu_Chk keeps
    // the order of the plates: 4, 0, 1 in the record becomes 0, 1, 4 for the day.
    EXPECT_THAT(Game_Data::state().Neta_Menyu, ElementsAre(0, 1, 4));
    EXPECT_THAT(Game_Data::state().Neta_Menyu_Cnt, ElementsAre(30, 20, 3));
    EXPECT_THAT(Game_Data::state().Mise_Kyaku_List, UnorderedElementsAre(0, -1, -1, -1, -1, -1));
    EXPECT_THAT(game.record().Menyu_Chk, ElementsAre(4, 0, 1));
}

TEST_F(TodaysMenu, RestoresWhatIsStillPossibleOfTheLastMenu) {
    record.Mise_Lv = 0;
    record.Kirimi_Cnt[2] = 17;  // One slice short of three pieces.
    record.Kirimi_Cnt[3] = 18;
    // Sushi 2 is short of slices and 30 is dropped as well. Then 5, 3 and 0 take the three plates
    // and 1 finds none left. The record is rewritten to match.
    record.Menyu_Chk = {5, 2, 30, 3, 0, 1};
    open_menu();

    EXPECT_THAT(plates(), ElementsAre(5, 3, 0));
    EXPECT_THAT(game.record().Menyu_Chk, ElementsAre(5, 3, 0));
}

TEST_F(TodaysMenu, ListsWhatIsShortOfPiecesLastAndFillsItselfWithoutIt) {
    record.Mise_Lv = 0;
    // Only sushi 0 to 4 stay available. As 1 is short, the cells run 0, 2, 3, 4, 1, and a cell's
    // number is no longer the sushi's id.
    std::fill(record.Sushi_Lv.begin() + 5, record.Sushi_Lv.end(), -1);
    record.Kirimi_Cnt[1] = 17;
    open_menu();

    EXPECT_EQ(game.text_of("Page_4/Name"), localized("Sushi_1"));
    EXPECT_EQ(game.text_of("Page_4/Cell_Off/Badge/Text"), "鱼片不够做3贯");
    expect_refusal("Page_4", "3" + localized("Neta_NG"));
    game.tap("Btn_Auto");
    EXPECT_THAT(plates(), ElementsAre(0, 2, 3));
    // Page_1 now holds sushi 2, and tapping a cell whose sushi is already on a plate takes it off
    // again.
    game.tap("Page_1");
    EXPECT_THAT(game.record().Menyu_Chk, ElementsAre(0, 3));
    game.tap("Btn_Clear");
    EXPECT_THAT(plates(), ElementsAre(-1, -1, -1));
    EXPECT_THAT(game.record().Menyu_Chk, IsEmpty());
}

TEST(TodaysCustomers, AreTheGuestsWhoseEveryWishIsMetAndTheDaysOrdinaryOnes) {
    struct Case {
        std::vector<int> menu;
        bool guests_unlocked;
        int stamp;
        std::vector<int> guests;
        size_t ordinary;
    };
    support::TestGame game;
    game.launch();
    // The number of customers depends on the stamps: 5 at 0, 6 at 44 and 7 at 45. Guests take
    // places out of that total. The third day repeats the first menu with guests locked, so all
    // its customers are ordinary.
    for (const Case& day : {Case{{4, 1, 0, 2}, true, 0, {0, 1}, 3}, Case{{3, 5, 0}, true, 44, {}, 6},
                            Case{{4, 1, 0, 2}, false, 45, {}, 7}}) {
        SaveData record = support::complete_record();
        record.Tu_M_SpGs = day.guests_unlocked;
        record.My_Stamp = day.stamp;
        stall::commit_day(record, day.menu);

        std::vector<int> expected = day.guests;
        expected.insert(expected.end(), day.ordinary, -1);
        EXPECT_THAT(Game_Data::state().Mise_Kyaku_List, testing::UnorderedElementsAreArray(expected));
        EXPECT_EQ(Game_Data::state().Mise_Gest_Cnt, std::ssize(day.guests));
    }
}

TEST_F(TodaysMenu, PutsAGuestsMissingSushiOnWhenThereArePlatesForAll) {
    record.Mise_Lv = 1;
    record.Menyu_Chk = {7, 8, 9};
    open_guests();

    // Two of the five plates are free, enough for the 1 and 4 that Page_0 lacks, while Page_2 is
    // turned down.
    expect_refusal("Page_2/Btn_Ok", localized("Menyu_List_Ng2"));
    game.tap("Page_0/Btn_Ok");
    EXPECT_THAT(plates(), ElementsAre(7, 8, 9, 1, 4));
    EXPECT_EQ(check_marks("Page_0/Sushi_Gloop"), 2);
    EXPECT_EQ(check_marks("Menu_Page_Gloop/ScrollView/Content/Page_4"), 1);
    expect_refusal("Page_0/Btn_Ok", localized("Menyu_List_Ng4"));
}

TEST_F(TodaysMenu, CannotInviteAGuestWhoseSushiAreUnknownLockedOrShort) {
    record.Gest_Sushi[0] = false;
    // Each line spoils a different guest: a wish not yet known, a sushi without slices and a
    // locked one. The unknown wish has its own message, Ng3, and the other two share Ng1.
    record.Kirimi_Cnt[2] = 0;
    record.Sushi_Lv[6] = -1;
    record.Menyu_Chk = {1};
    open_guests();

    expect_refusal("Page_1/Btn_Ok", localized("Menyu_List_Ng1"));
    expect_refusal("Page_2/Btn_Ok", localized("Menyu_List_Ng1"));
    expect_refusal("Page_0/Btn_Ok", localized("Menyu_List_Ng3"));
    EXPECT_EQ(check_marks("Sushi_Gloop"), 0) << "a check mark would give a hidden wish away";

    game.tap("Btn_Sushi_1/Btn_Hint");
    game.wait(0.3);
    game.tap("Btn_Ad");
    game.tap("Massage/Btn_1");
    support::watch_ad(game);
    // With the wish revealed by the ad, the mark for sushi 1, on the menu all along, may show, and
    // the invitation adds 4.
    EXPECT_EQ(check_marks("Sushi_Gloop"), 1);
    game.tap("Page_0/Btn_Ok");
    EXPECT_THAT(game.record().Menyu_Chk, ElementsAre(1, 4));
}

TEST_F(TodaysMenu, EveryCellAndRowFitsInEveryLanguage) {
    record = support::complete_record();
    record.Gest_Sushi[0] = false;
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        open_menu();
        for (const char* next : {"Btn_Gest", "Btn_Hint"}) {
            const engine::Vec2 list = game.control("ScrollView").centre;
            // Scrolls down one notch at a time so that the cells in between get drawn too, then
            // returns to the top in one go.
            for (int turn = 0; turn < 20; ++turn) game.driver().wheel(list, 1);
            game.driver().wheel(list, -20);
            game.tap(next);
            game.wait(0.3);
        }
        EXPECT_THAT(engine::take_faults(), IsEmpty()) << "language " << language;
        game.kill();
    }
}

}  // namespace
