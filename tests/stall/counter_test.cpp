/*
 * Works the cutting board of the stall by taps and drags and compares pictures, captions, fish
 * stock and plate counts with what the steps should give. A test may alter the starting record,
 * then opens a stall, whose view supplies the positions for the robot's drags. The gaps between
 * taps matter: long ones let a flying ingredient land, and a gap of zero puts the next tap in the
 * middle of the flight. The last test gives up fixed steps for random ones and checks only what
 * must hold at the end of a day.
 */
#include <random>
#include <sstream>

#include "stall_fixture.h"

namespace {

using namespace foundation;
using engine::Vec2;
using support::robot::StallView;

class Counter : public support::StallTest {
protected:
    /// Plates 0 to 2 hold a banded, a plain and a gunkan topping.
    StallView open_counter(size_t orders = 1, std::vector<int> pieces = {}) {
        return open({{egg, prawn, roe}, std::vector(orders, ordinary), std::move(pieces)}, orders);
    }

    // Splits the list at blanks, so "Ohitu Nori" taps Tap_Ohitu and then Tap_Nori. The wait also
    // follows the last tap.
    void tap_each(const std::string& tools, double seconds_apart) {
        std::istringstream names(tools);
        for (std::string name; names >> name;) {
            game.tap("Tap_" + name);
            game.wait(seconds_apart);
        }
    }

    /// The picture of the sushi that is being made, or nothing.
    std::string piece() const {
        for (const auto& sprite : game.look().sprites) {
            // Keeps what follows the last slash. Without a slash rfind() gives npos, which becomes
            // 0 when 1 is added, so the whole text is returned.
            if (sprite.path.ends_with("Nigiri/Sushi"))
                return sprite.content.substr(sprite.content.rfind('/') + 1);
        }
        return "";
    }

    bool shows_caption() const {
        return std::ranges::any_of(game.look().texts,
                                   [](const auto& text) { return text.name() == "Caption"; });
    }
};

TEST_F(Counter, BuildsASushiStepByStepAndExplainsARefusedStep) {
    struct Case {
        const char *taps, *picture, *caption;
    };
    // Pictures are numbered by topping and not by plate: plates 0, 1 and 2 show as Sushi_0,
    // Sushi_4 and Sushi_14. A refused step must leave the picture as it was, so prawn followed by
    // egg stays Sushi_4. Where no caption is given, none at all may be showing.
    const Case cases[] = {
        {"Ohitu Wasabi", "Sushi_sabiari", nullptr},
        {"Ohitu Nori Wasabi", "Sushi_gunkan_sabiari", nullptr},
        {"Ohitu Nori Neta_2", "Sushi_14", nullptr},
        {"Ohitu Neta_0", "Sushi_0_nashi", nullptr},
        {"Ohitu Neta_1 Gomibako", "", nullptr},
        {"Nori", "", "Error_3"},
        {"Neta_1", "", "Error_3"},
        {"Ohitu Neta_1 Neta_0", "Sushi_4", "Error_3"},
        {"Wasabi", "", "Error_4"},
        {"Ohitu Neta_1 Nori", "Sushi_4", "Error_6"},
        {"Ohitu Nori Neta_1", "Sushi_gunkan_sabinashi", "Error_6"},
        {"Ohitu Neta_0 Nori Nori", "Sushi_0", "Error_7"},
        {"Yakan Yakan Yakan Yakan", "", "Error_8"},
        {"Ohitu Neta_2", "Sushi_sabinashi", "Error_9"},
        {"Ohitu Ohitu", "Sushi_sabinashi", "Error_10"},
        {"Ohitu Neta_1 Wasabi", "Sushi_4", "Error_11"},
        {"Ohitu Nori Nori", "Sushi_gunkan_sabinashi", "Error_12"},
        // The second tap grates the portion anew.
        {"Ohitu Wasabi Wasabi Wasabi", "Sushi_sabiari", "Error_5"},
    };
    for (const Case& steps : cases) {
        SCOPED_TRACE(steps.taps);
        open_counter();
        // The gap is long enough for a step to finish and short enough for the last caption to be
        // still on show.
        tap_each(steps.taps, 1.4);
        EXPECT_EQ(piece(), steps.picture);
        EXPECT_TRUE(steps.caption != nullptr ? says(steps.caption) : !shows_caption());
    }
}

TEST_F(Counter, TapsFasterThanTheFlightsGiveTheSameSushi) {
    open_counter();
    tap_each("Ohitu Wasabi Neta_0 Nori", 0);
    game.wait(1);
    EXPECT_EQ(piece(), "Sushi_0");
    EXPECT_TRUE(game.shows_sprite("Wasabi_Wish"));

    // A slice that is still in the air when its rice is thrown away costs its fish and its piece.
    tap_each("Gomibako Ohitu Neta_1 Gomibako", 0);
    game.wait(1);
    EXPECT_EQ(piece(), "");
    // One piece of prawn costs six slices, even though it never reached the rice.
    EXPECT_EQ(record().Kirimi_Cnt[prawn], 120 - 6);
    // The plates began with 30 pieces. Egg and prawn lost one each, and the roe was not touched.
    EXPECT_THAT(Game_Data::state().Neta_Menyu_Cnt, testing::ElementsAre(29, 29, 30));
}

TEST_F(Counter, APlateGivesNoMorePiecesThanItsStockPaysFor) {
    const int slices = Game_Data::Sushi_Sakana_Cnt[mackerel][start.Sushi_Lv[mackerel]];
    for (const bool serve : {false, true}) {
        SCOPED_TRACE(serve ? "served" : "thrown away");
        // The stock pays for exactly three pieces, so charging for one of them twice would leave
        // too little for the last.
        start.Kirimi_Cnt[mackerel] = 3 * slices;
        const StallView view = open({{mackerel}, std::vector(4, ordinary), {3}});
        // The first sushi leaves the cutting board while its slice is still in the air.
        tap_each("Ohitu", 0.6);
        tap_each("Neta_0", 0);
        serve ? robot.carry_sushi(view, view.orders.front().seat) : tap_each("Gomibako", 0);
        // The slice is paid for when it leaves the plate, once, whatever becomes of its rice: 3
        // portions less 1 leave 2.
        EXPECT_EQ(record().Kirimi_Cnt[mackerel], 2 * slices);
        EXPECT_EQ(Game_Data::state().Neta_Menyu_Cnt[0], 2);
        game.wait(1);

        // The rest of the stock must yield exactly two more pieces, after which plate, fish and
        // button run out together.
        for (int make = 0; make < 2; ++make) tap_each("Ohitu Neta_0 Gomibako", 0.6);
        EXPECT_EQ(record().Kirimi_Cnt[mackerel], 0);
        EXPECT_EQ(Game_Data::state().Neta_Menyu_Cnt[0], 0);
        EXPECT_FALSE(game.has_control("Tap_Neta_0"));
    }
}

TEST_F(Counter, ATapDuringItsToolsRefusedHopChangesNothing) {
    for (const std::string tool : {"Neta_1", "Nori", "Wasabi"}) {
        SCOPED_TRACE(tool);
        open_counter();
        // With no rice on the board the first tap is refused and the tool hops. The rice is there
        // by the second tap, but the hop is not over, so that tap must be ignored and cost no
        // fish.
        tap_each(tool + " Ohitu " + tool, 0);
        game.wait(1);
        EXPECT_EQ(piece(), "Sushi_sabinashi");
        EXPECT_EQ(record().Kirimi_Cnt[prawn], 120);
        // Once the hop has ended the same tool works again.
        tap_each(tool, 1);
        EXPECT_NE(piece(), "Sushi_sabinashi");
    }
}

TEST_F(Counter, APlateEmptiesInThirdsAndThenLosesItsButton) {
    open_counter(1, {30, 6, 30});
    // Six pieces make three stages of two: the plate shows 4_0 with 6 and 5 left, 4_1 with 4 and
    // 3, and 4_2 with 2 and 1.
    for (const char* stage : {"4_0", "4_0", "4_1", "4_1", "4_2", "4_2"}) {
        EXPECT_TRUE(game.shows_sprite(std::string("Kirimi/") + stage)) << stage;
        tap_each("Ohitu Neta_1 Gomibako", 0.6);
    }
    EXPECT_FALSE(robot.view().plates.contains(prawn));
    EXPECT_FALSE(game.has_control("Tap_Neta_1"));
    EXPECT_EQ(record().Kirimi_Cnt[prawn], 120 - 6 * 6);
}

TEST_F(Counter, ASushiThatNoBoardTakesGlidesHome) {
    struct Case {
        const char* taps;
        bool on_board;
        const char* caption;
    };
    // Bare rice and an egg without its band are refused by a board with a caption. The finished
    // prawn is let go over a plate, where no board is concerned, and goes back without one.
    for (const Case& drop : {Case{"Ohitu", true, "Error_0"},
                             {"Ohitu Neta_0", true, "Error_2"},
                             {"Ohitu Neta_1", false, nullptr}}) {
        SCOPED_TRACE(drop.taps);
        const StallView view = open_counter();
        tap_each(drop.taps, 0.6);
        robot.carry(view.cutting_board, drop.on_board ? view.boards.begin()->second : view.plates.at(egg));
        game.wait(0.5);
        EXPECT_LT(distance(game.control("Nigiri").centre, view.cutting_board), 1);
        EXPECT_TRUE(drop.caption != nullptr ? says(drop.caption) : !shows_caption());
    }
}

TEST_F(Counter, ADropOnTheBinIsFollowedByNoCaption) {
    const StallView view = open_counter();
    tap_each("Ohitu", 0.6);
    robot.carry(view.cutting_board, *view.control("Tap_Gomibako"));
    // The same bare rice draws a caption when a board refuses it, so its absence shows that the
    // bin took the drop.
    game.wait(0.3);
    EXPECT_EQ(piece(), "");
    EXPECT_FALSE(shows_caption());
    EXPECT_EQ(times_heard("Poi"), 1);
}

TEST_F(Counter, ADropOnAnyCornerOfABoardLandsOnThatBoard) {
    for (const Vec2 corner : {Vec2{-64, -24}, {64, -24}, {-64, 24}, {64, 24}}) {
        // Four orders put boards on both sides of board 1, which would catch a drop that is
        // measured wrongly.
        const StallView view = open_counter(4);
        tap_each("Ohitu Neta_1", 0.6);
        robot.carry(view.cutting_board, view.boards.at(1) + corner);
        EXPECT_THAT(game.look().sprites, testing::Contains(testing::Field(
                                             &platform::Seen::path, testing::EndsWith("Geta_1/Served_0"))));
    }
}

TEST_F(Counter, ACupThatIsNotServedGoesBackOnTheTray) {
    const StallView view = open_counter();
    EXPECT_FALSE(game.has_control("Otya_Move"));
    tap_each("Yakan Yakan", 0.7);
    brew();
    // The first of the two taps made a cup, the second came too early, and brew() made the other.
    ASSERT_EQ(robot.view().cups, 2) << "a tap while it brews does nothing";

    // Caught on its way home, and then let go of by the application's going to the background.
    robot.carry(game.control("Otya_Move").centre, view.cutting_board);
    game.driver().down(game.control("Otya_Move").centre);
    // A cup in the hand does not count as being on the tray, so one of the two is left.
    EXPECT_EQ(robot.view().cups, 1);
    game.run().to_background();
    game.run().to_foreground();
    game.wait(1);
    EXPECT_EQ(robot.view().cups, 2);
}

TEST_F(Counter, HasNoWasabiBeforeItsLesson) {
    start.Tu_Wasabi_Chk = false;
    // Four customers, so that a wish for wasabi would have several chances to appear.
    const StallView view = open_counter(4);
    EXPECT_FALSE(view.control("Tap_Wasabi"));
    EXPECT_FALSE(game.shows_sprite("Wasabi_Grater"));
    EXPECT_FALSE(game.shows_sprite("Wasabi_Wish"));
}

TEST_F(Counter, SurvivesAPlayerWhoTapsAndDragsAtRandom) {
    start.Tu_Zangyou_Chk = false;
    const StallView view = open({{egg, prawn, roe}, std::vector(12, ordinary), {20, 20, 20}});
    std::vector<Vec2> places{view.cutting_board, view.cutting_board + Vec2{92, 150}};
    for (const auto& control : view.look.controls) {
        if (control.name().starts_with("Tap_")) places.push_back(control.centre);
    }
    // The fixed seed repeats the same moves in every run. The generator's numbers are set by the
    // C++ standard, while those of the library's distributions are not, hence the plain remainder.
    std::mt19937 chance(7);
    const auto pick = [&](size_t count) { return static_cast<int>(chance() % count); };
    // Ends when the stall closes; the bound keeps a day that will not end from running on for
    // ever.
    for (int moves = 0; moves < 20'000 && robot.view().open(); ++moves) {
        const Vec2 from = places.at(pick(places.size()));
        // The four seats lie 144 apart, at 72, 216, 360 and 504.
        const Vec2 seat{72 + 144 * static_cast<float>(pick(4)), 460};
        game.driver().down(from);
        // Half of the moves are taps on the spot and the others are drags to a seat, which need
        // not start on anything that can be dragged.
        game.driver().up(pick(2) == 0 ? from : seat);
        if (pick(20) == 0) game.driver().tap(seat);
        game.driver().frames(pick(10));
    }
    game.wait_for_control("Btn_End");
    // Two counts of the day's takings must agree, which fails if a bill is lost or counted twice
    // on the way.
    EXPECT_EQ(game.text_of("Uriage/Text"), game.text_of("Readings/Money/Text"));
    EXPECT_THAT(Game_Data::state().Neta_Menyu_Cnt, testing::Each(testing::Ge(0)));
    EXPECT_EQ(times_heard("Sushi_end"), 1);
}

}  // namespace
