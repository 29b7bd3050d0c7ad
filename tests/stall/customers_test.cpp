/*
 * Follows customers from their order to their bill and checks complaints, patience, sales and the
 * guests' progress. A test sets up the starting record, opens a stall with a chosen menu and line
 * of customers, and serves through the robot. Views are snapshots: orders and positions taken from
 * one stay as they were while the game moves on, and several tests use an old one on purpose. Two
 * tests at the end need no game and call the rules for satisfaction and bills directly.
 */
#include <set>

#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "stall/bills/money_pre.h"
#include "stall/customers/satisfaction.h"
#include "stall/sky/kumo.h"
#include "stall_fixture.h"
#include "support/ads.h"

namespace {

using namespace foundation;
using support::robot::StallView;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int tea = StallView::tea;

class Customers : public support::StallTest {
protected:
    // Set before a test runs, because the stall is opened from this record; further changes to it
    // must likewise come before open() or enter().
    Customers() { start.Tu_Zangyou_Chk = false; }

    void serve_wanted(const StallView::Order& order, int item) {
        if (item != tea) return serve(order, item);
        brew();
        // The view is taken again after brewing, as an older one would not know of the new cup.
        robot.carry_tea(robot.view(), order.seat);
    }

    /// Lets the day run out, and answers with its sales.
    std::string finish() {
        robot.serve_until_closed();
        return game.text_of("Uriage/Text");
    }

    float patience() const { return robot.view().orders.at(0).patience; }
};

TEST_F(Customers, AWrongServeEndsTheVisitAndWhatCameBeforeIsPaid) {
    struct Case {
        int guest;  ///< The first wants wasabi, and the second does not.
        int good, bad;
        bool wasabi;
        const char *complaint, *sales;
    };
    // The good sushi brings 200 for prawn or 150 for sardine, and the bad one adds nothing. The
    // bad ones are a prawn too many, a mackerel that lacks its wasabi and an egg that should have
    // none.
    for (const Case& visit : {Case{0, prawn, prawn, true, "Sushi_Tigau", "200"},
                              {0, prawn, mackerel, false, "Sushi_Wasabi_On", "200"},
                              {1, sardine, egg, true, "Sushi_Wasabi_No", "150"}}) {
        SCOPED_TRACE(visit.complaint);
        const StallView view = open({.menu = {egg, mackerel, sardine, prawn}, .customers = {visit.guest}});
        StallView::Order order = view.orders.at(0);
        serve(order, visit.good);
        // The order is a copy, so this changes what the robot makes and not what the customer
        // wants.
        order.wasabi = visit.wasabi;
        serve(order, visit.bad);
        EXPECT_TRUE(says(visit.complaint));
        EXPECT_THAT(robot.view().orders, IsEmpty());
        EXPECT_EQ(finish(), visit.sales);
    }
}

TEST_F(Customers, PatienceIsTwentySecondsAndTenAnItemAndAServeGivesSevenBack) {
    const auto order = open({.menu = {prawn}}).orders.at(0);
    const double began = game.look().time;
    game.wait(20);
    serve(order, prawn);
    game.wait_until([&] { return says("Sushi_Osoi"); }, "the complaint", 60);
    // The order has two items, prawn and tea: 20 + 2 * 10 + 7 = 47 seconds.
    EXPECT_NEAR(game.look().time - began, 47, 0.4);
}

TEST_F(Customers, PatienceStandsStillBeforeItsLessonAndUnderTheDialogEvenWhenABannerEnds) {
    start.Tu_Time_Chk = false;
    open({.menu = {prawn}});
    // Far longer than the forty seconds that an order of two items would last.
    game.wait(100);
    EXPECT_EQ(robot.view().orders.size(), 1);

    start.Tu_Time_Chk = true;
    // A level of -1 marks a guest who has not been met, whose visit begins with a banner. The
    // banner ends while the dialog is open and must not set the patience running again.
    start.Gest_Lv[0] = -1;
    open({.menu = {mackerel, prawn}, .customers = {0}});
    game.wait(0.3);
    const float full = patience();
    game.tap("Btn_Exit");
    game.wait(10);
    EXPECT_EQ(patience(), full);
    game.driver().tap(game.look().controls.at(1).centre);
    game.wait(10);
    // Ten seconds took a fifth, so the whole is fifty seconds, which is 20 + 3 * 10 for an order
    // of three items.
    EXPECT_NEAR(patience(), full * 0.8, 1);
}

TEST_F(Customers, ABoardWhoseVisitHasEndedTakesNoDrop) {
    const auto order = open({.menu = {prawn}}).orders.at(0);
    brew();
    brew();
    serve(order, prawn);
    // Both cups are carried by this one view. The first completes the order, so the second arrives
    // at a board whose visit is over.
    const StallView view = robot.view();
    robot.carry_tea(view, order.seat);
    robot.carry_tea(view, order.seat);
    game.wait(0.6);
    // The second cup went back to the tray without a sound of refusal, and the bill stayed at 200
    // for the prawn and 100 for the tea.
    EXPECT_EQ(robot.view().cups, 1);
    EXPECT_EQ(times_heard("Sushi_Ng"), 0);
    EXPECT_EQ(finish(), "300");
}

TEST_F(Customers, AFailureBetweenTwoBatchesBringsNoFurtherBatch) {
    const auto order = open({.menu = {egg, mackerel, sardine, prawn}}).orders.at(0);
    brew();
    for (const int item : order.wanted) serve_wanted(order, item);
    // Everything ordered so far has been served and the next batch has not appeared, so there is
    // nothing this sushi could match.
    serve(order, sardine);
    EXPECT_TRUE(says("Sushi_Tigau"));
    game.wait(0.5);
    EXPECT_THAT(robot.view().orders, IsEmpty());
}

TEST_F(Customers, ASoldOutMarkDoesNotSendAwayAgainOneWhoHasLeft) {
    start.Mise_Lv = 0;
    const StallView view = open({.menu = {prawn}, .customers = std::vector(5, ordinary), .pieces = {1}}, 3);
    const auto order = view.orders.at(0);
    serve_wanted(order, tea);
    // The order holds one tea, so the second is a wrong serve and ends the visit.
    serve_wanted(order, tea);
    ASSERT_TRUE(says("Sushi_Tigau"));
    game.wait(1.5);
    // The last piece is made and thrown away. That sells the prawn out while the customer who had
    // ordered it is already gone.
    robot.make(view, prawn, false);
    game.tap("Tap_Gomibako");
    game.wait(8);
    // A second departure would free the seat, under its bill, for the next in line.
    EXPECT_EQ(robot.view().bills.size(), 1);
    // Three of the five customers are seated, which leaves two waiting; a seat freed by mistake
    // would bring this down to 1.
    EXPECT_EQ(game.text_of("Kyaku_Cnt/Text"), "2");
}

TEST_F(Customers, SellingOutStrikesTheToppingAndTurnsTheNextCustomerAway) {
    start.Mise_Lv = 0;
    const StallView view = open({.menu = {prawn}, .customers = std::vector(9, ordinary), .pieces = {1}}, 3);
    serve(view.orders.at(0), prawn);
    EXPECT_TRUE(game.shows_sprite("UI/Cross"));
    // The others had ordered prawn as well; it is struck from their orders and only the tea
    // remains.
    for (const auto& order : robot.view().orders) EXPECT_THAT(order.wanted, ElementsAre(tea));
    robot.serve_until([&](const StallView&) { return says("Sushi_Out"); });
    // The first customer pays 200 + 100, and the two others pay 100 each for their tea.
    EXPECT_EQ(finish(), "500");
    EXPECT_NE(game.text_of("Kyaku_Cnt/Text"), "0");
}

TEST_F(Customers, TheCatCollectsABillThatIsLeftLying) {
    open({.menu = {prawn}});
    robot.serve_until([](const StallView& view) { return view.orders.empty(); });
    game.wait(10.5);
    // The bill still lies there after 10.5 seconds and its money is not counted yet. The cat is
    // there by 11.1 seconds and gone by 12.3, and only then do the 300 show.
    EXPECT_EQ(robot.view().bills.size(), 1);
    EXPECT_EQ(game.text_of("Money/Text"), "0");
    game.wait(0.6);
    EXPECT_TRUE(engine::find_by_name("Neko"));
    game.wait(1.2);
    EXPECT_FALSE(engine::find_by_name("Neko"));
    EXPECT_EQ(game.text_of("Money/Text"), "300");
}

TEST_F(Customers, TheEveningComesWithTheLastButOneBill) {
    open({.menu = {prawn}, .customers = {ordinary, ordinary, ordinary}}, 3);
    const auto light = engine::find_by_type<engine::ColorFilter>();
    // Of three bills the second is the last but one. The light must be unchanged after the first
    // and have less blue than red after the second.
    for (const bool evening : {false, true}) {
        const auto order = robot.view().orders.at(0);
        for (const int item : order.wanted) serve_wanted(order, item);
        game.wait(3.2);
        EXPECT_EQ(light->color.b < light->color.r, evening);
    }
}

TEST_F(Customers, ACustomerEatsWhatWasServed) {
    // A banded, a plain and a gunkan topping, and tea among the orders.
    std::set<std::string> held;
    for (const int sushi : {egg, prawn, roe}) {
        SCOPED_TRACE(sushi);
        open({.menu = {sushi}});
        const StallView::Order order = robot.view().orders.at(0);
        for (const int item : order.wanted) {
            serve_wanted(order, item);
            std::set<std::string> seen;
            // Looks at each frame in turn, so that a wrong picture shown for a single frame would
            // be caught. The set keeps one copy of each picture, so one element means that the
            // right one was held and no other.
            for (int frame = 0; frame < 70; ++frame) {
                for (const auto& sprite : game.look().sprites) {
                    if (sprite.path.ends_with("Kyaku_" + std::to_string(order.seat) + "/Figure/Held"))
                        seen.insert(sprite.content);
                }
                game.driver().frames(1);
            }
            const std::string picture =
                item == tea ? "Sprite/Sushi/Otya_1" : "Sprite/Sushi/Sushi_" + std::to_string(item);
            EXPECT_THAT(seen, ElementsAre(picture));
            held.insert(picture);
        }
    }
    // Without this the test could pass with no tea among the orders.
    EXPECT_TRUE(held.contains("Sprite/Sushi/Otya_1"));
}

TEST_F(Customers, AboutHalfOfTheCloudsDriftMirrored) {
    enter({.menu = {prawn}});
    game.wait(0.1);
    const auto clouds = engine::find_all_by_type<stall::Kumo>();
    ASSERT_EQ(clouds.size(), 3);
    // A drift begins where the cloud jumps back against its way.
    std::vector<float> was(clouds.size());
    int drifts = 0, mirrored = 0;
    for (int second = 0; second < 900; ++second) {
        for (size_t i = 0; i < clouds.size(); ++i) {
            const engine::Object& cloud = clouds[i]->object();
            // A cloud moves less than one unit in a second, so a larger step is the jump to a new
            // start. The first look counts the drifts that are already going on.
            if (second == 0 || std::abs(cloud.position.x - was[i]) > 1) {
                ++drifts;
                mirrored += cloud.get<engine::SpriteRenderer>()->flip_x ? 1 : 0;
            }
            was[i] = cloud.position.x;
        }
        game.wait(1);
    }
    // With too few drifts the quarter and three quarter bounds would say little. At 20 drifts, 6
    // to 14 mirrored ones pass.
    ASSERT_GE(drifts, 20);
    EXPECT_GT(mirrored, drifts / 4);
    EXPECT_LT(mirrored, drifts * 3 / 4);
}

TEST_F(Customers, GuestsMetTogetherAreIntroducedInTurnAndOrderTheirOwnSushi) {
    std::ranges::fill(start.Gest_Lv, -1);
    start.Gest_Bar[0] = 4;
    enter({.menu = {egg, mackerel, sardine, prawn, roe}, .customers = {0, 1}});
    for (const char* name : {"SP_Name_0", "SP_Name_1"}) game.wait_until([&] { return says(name); }, name);
    EXPECT_EQ(finish(), "860");
    // Being met takes both guests from -1 to 0. The bar of guest 0 began at 4 and fills during the
    // visit, which raises the level to 1 and empties the bar, while guest 1 stays at level 0.
    EXPECT_EQ(record().Gest_Lv[0], 1);
    EXPECT_EQ(record().Gest_Bar[0], 0);
    EXPECT_EQ(record().Gest_Lv[1], 0);
    EXPECT_EQ(record().Gest_Bar[1], 2);
    EXPECT_TRUE(record().Gest_New[1]);
    EXPECT_THAT(support::analytics_calls(game),
                testing::Contains(R"(customEvent ["Sp_Gest",")" + localized("SP_Name_0") + R"(",6])"));
}

TEST(Satisfaction, GrowsOnlyWithGoodEnoughSushiUpToTheTopLevel) {
    struct Case {
        int level, bar, sushi_level;
        int new_level, new_bar, notice;
    };
    // The sushi's level must be at least the guest's: at level 1 a sushi of level 0 leaves the bar
    // at 3, and one of level 1 makes it 4. A full bar starts again from zero one level up, after
    // 19 + 1 at level 1 and 49 + 1 at level 3. Level 4 is the top, where nothing grows, and
    // reaching it leaves notice 103.
    for (const Case& step : {Case{1, 3, 0, 1, 3, -1},
                             {1, 3, 1, 1, 4, -1},
                             {1, 19, 1, 2, 0, -1},
                             {3, 49, 3, 4, 0, 103},
                             {4, 0, 4, 4, 0, -1}}) {
        SaveData record = support::beginner_record();
        record.Gest_Lv[0] = step.level;
        record.Gest_Bar[0] = step.bar;
        record.Sushi_Lv[1] = step.sushi_level;
        stall::satisfy_guest(record, 0, 1);
        EXPECT_EQ(record.Gest_Lv[0], step.new_level);
        EXPECT_EQ(record.Gest_Bar[0], step.new_bar);
        EXPECT_EQ(record.Tutorial_Nam, step.notice);
        EXPECT_EQ(record.Gest_Ending_New, step.notice == 103);
    }
}

TEST(Bill, IsSplitInTensThatAddUpToIt) {
    EXPECT_THAT(stall::split_bill(980), ElementsAre(490, 490));
    // The parts are rounded down to tens and the first takes the rest: 1000 in three gives 330
    // each with 10 over, hence 340. The number of parts grows with the bill, from two at 980 to
    // three at 1000 and four at 3000.
    EXPECT_THAT(stall::split_bill(1000), ElementsAre(340, 330, 330));
    EXPECT_THAT(stall::split_bill(2500), ElementsAre(840, 830, 830));
    EXPECT_THAT(stall::split_bill(3000), ElementsAre(750, 750, 750, 750));
}

}  // namespace
