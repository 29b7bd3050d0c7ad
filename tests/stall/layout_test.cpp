#include <fmt/format.h>

#include "stall_fixture.h"

namespace {

using namespace foundation;
using engine::Rect;
using engine::Vec2;
using support::robot::StallView;

/// What is read or tapped keeps this far from the screen's edges, clear of a phone's rounded corners, status
/// bar and gesture bar. A box may be a pixel larger than it is meant to be.
constexpr float edge_margin = 8;
constexpr float one_pixel = 0.5F;
const Rect screen{{0, 0}, {288, 512}};

/// Readings that lie on the control whose state they show.
constexpr std::pair<std::string_view, std::string_view> on_their_control[] = {
    {"/Brewing", "Tap_Yakan"},
    {"/Grating", "Tap_Wasabi"},
};

bool is_badge(const platform::Seen& sprite) {
    for (const char* part : {"/Wasabi_Wish", "/Patience", "/Satisfaction", "/Brewing", "/Grating"}) {
        if (sprite.path.find(part) != std::string::npos) return true;
    }
    return false;
}

bool overlap(const Rect& one, const Rect& other) {
    const Rect shared = one.intersection(other);
    return shared.size().x > one_pixel && shared.size().y > one_pixel;
}

std::string describe(const Rect& area) {
    return fmt::format("({:.1f}, {:.1f})..({:.1f}, {:.1f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

class Layout : public support::StallTest, public testing::WithParamInterface<int> {
protected:
    struct Box {
        std::string path;
        Rect area;
    };

    /// Canvas units, from the screen's top left corner.
    Box box(const platform::Seen& seen) {
        const Vec2 corner = game.platform().picture_corner();
        const float unit = screen.max.x / (static_cast<float>(game.options.screen.width) - 2 * corner.x);
        return {seen.path, Rect::around((seen.centre - corner) * unit, seen.size * unit)};
    }

    /// What the pointer holds goes where the finger takes it, over the other controls and with its tap area
    /// beyond the edge, but its picture stays on the screen and its badge as clear of the edges as any.
    void expect_clear(const platform::Look& look, std::string_view held = "") {
        const auto is_held = [&](const platform::Seen& seen) {
            return !held.empty() &&
                   (seen.name() == held || seen.path.find(std::string(held) + "/") != std::string::npos);
        };
        std::vector<Box> controls, badges, readable, pictures;
        for (const auto& control : look.controls) {
            if (is_held(control)) continue;
            readable.push_back(box(control));
            controls.push_back(box(control));
        }
        for (const auto& sprite : look.sprites) {
            if (is_held(sprite)) pictures.push_back(box(sprite));
            if (!is_badge(sprite)) continue;
            readable.push_back(box(sprite));
            if (!is_held(sprite)) badges.push_back(box(sprite));
        }
        for (const auto& text : look.texts) readable.push_back(box(text));

        const auto expect_within = [](const std::vector<Box>& boxes, float margin) {
            const Vec2 inset{margin - one_pixel, margin - one_pixel};
            const Rect inside{screen.min + inset, screen.max - inset};
            for (const Box& each : boxes) {
                EXPECT_EQ(each.area.intersection(inside), each.area)
                    << each.path << " at " << describe(each.area) << " is within " << margin << " of an edge";
            }
        };
        expect_within(readable, edge_margin);
        expect_within(pictures, 0);
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(overlap(controls[i].area, controls[j].area))
                    << controls[i].path << " " << describe(controls[i].area) << " overlaps "
                    << controls[j].path << " " << describe(controls[j].area);
            }
        }
        for (const Box& badge : badges) {
            for (const Box& control : controls) {
                const bool its_own = std::ranges::any_of(on_their_control, [&](const auto& pair) {
                    return badge.path.find(pair.first) != std::string::npos &&
                           support::path_ends_with(control.path, pair.second);
                });
                EXPECT_TRUE(its_own || !overlap(badge.area, control.area))
                    << badge.path << " " << describe(badge.area) << " overlaps " << control.path << " "
                    << describe(control.area);
            }
        }
    }

    static bool shows(const platform::Look& look, std::string_view part) {
        return std::ranges::any_of(
            look.sprites, [&](const auto& sprite) { return sprite.path.find(part) != std::string::npos; });
    }
};

TEST_P(Layout, KeepsEveryControlAndBadgeClearOfTheOthersAndOfTheEdges) {
    const int level = GetParam();
    start.Mise_Lv = level;
    // The day on which everybody wants wasabi.
    start.My_Stamp = 3;
    std::vector<int> menu{mackerel, prawn, conger, roe, sardine, 3, 5, 6, 7, 8, 9, 11};
    menu.resize(Game_Data::Sara_Max[level]);
    for (const int sushi : menu) start.Kirimi_Cnt[sushi] = 500;
    const int seats = Game_Data::Isu_Max[level];
    // The first guest, who wants mackerel and prawn, with a satisfaction bar under the bubble.
    std::vector<int> customers(seats + 4, ordinary);
    customers.front() = 0;
    StallView view = open({.menu = menu, .customers = customers}, seats);
    expect_clear(view.look);
    // The awning's top tells the stall's grade, so the bar of readings leaves it in sight.
    const auto awning = std::ranges::find_if(
        view.look.sprites, [](const auto& sprite) { return sprite.name().starts_with("Awning_"); });
    ASSERT_NE(awning, view.look.sprites.end());
    for (const auto& reading : view.look.sprites) {
        if (!reading.path.starts_with("Canvas/Readings/")) continue;
        EXPECT_LE(box(reading).area.max.y, box(*awning).area.min.y + one_pixel) << reading.path;
    }

    brew();
    const auto order = std::ranges::find(view.orders, 0, &StallView::Order::seat);
    ASSERT_NE(order, view.orders.end());
    const auto wanted = std::ranges::find_if(order->wanted, [](int item) { return item != StallView::tea; });
    const int sushi = wanted != order->wanted.end() ? *wanted : menu.front();
    view = robot.view();
    robot.make(view, sushi, true);
    game.tap("Tap_Yakan");
    game.driver().down(view.cutting_board);
    game.driver().move(view.boards.at(0));
    const platform::Look holding = game.look();
    EXPECT_TRUE(shows(holding, "Nigiri/Wasabi_Wish"));
    EXPECT_TRUE(shows(holding, "/Brewing"));
    EXPECT_TRUE(shows(holding, "Order/Wasabi_Wish"));
    EXPECT_TRUE(shows(holding, "/Satisfaction"));
    expect_clear(holding, "Nigiri");
    game.driver().up(view.boards.at(0));

    robot.serve_until([](const StallView& now) { return !now.bills.empty(); });
    expect_clear(game.look());
}

INSTANTIATE_TEST_SUITE_P(EveryStall, Layout, testing::Range(0, Game_Data::Mise_Lv_Max + 1));

}  // namespace
