/*
 * Builds the customers' figures in the world and their bubbles on the canvas, one of each per
 * seat, then wires the managers that drive them. The managers refer to one another, so references
 * to three of them are reserved before anything is built, and the bubbles and the banner can hold
 * the order manager before it is added. Those references are only to be stored during building,
 * not called. The seat number is the common key: it is the index into the figures, the bubbles and
 * the cat's targets alike.
 */
#include "stall/customers/customers_scene.h"

#include "foundation/ui/kit.h"
#include "stall/bills/neko_kaisyu_manager.h"
#include "stall/counter/yatai_manager.h"
#include "stall/customers/kyaku_manager.h"
#include "stall/customers/sp_gest_manager.h"
#include "stall/customers/tyumon_manager.h"
#include "stall/day/layout.h"
#include "stall/day/sushi_manager.h"

namespace stall {
namespace {

using namespace foundation;
using engine::Object;
using engine::Ref;
using engine::Vec2;

// Low enough that a bubble of three items, wasabi and all, stays under the top bar.
constexpr float counter_edge = 40;
// Height of the bubbles' origin on the canvas. The satisfaction bar is placed relative to it, so
// both move together unless the bar's offset is worked out from it as well.
constexpr float bubble_foot = 118;

// Converts from canvas units to the world, where the figures and the cat live. Both take their
// places from here, so the cat's targets match the seats.
Vec2 seat_place(int hai) {
    return layout::in_world({layout::seat_x(hai), counter_edge});
}

// The figure starts hidden and is shown by Kyaku_Pre::Seki_In. Chopsticks and held item are its
// children, so their positions are relative to it; the sparkles hang on the seat instead and do
// not depend on the figure being shown.
Kyaku_Pre& build_customer(Object& row, int hai) {
    Object& seat = row.add_child("Kyaku_" + std::to_string(hai), seat_place(hai));
    Object& figure = seat.add_child("Figure");
    figure.hide();
    engine::Particles& sparkles = kit::sparkles(seat, layout::in_world({0, 40}));
    sparkles.object().order = layout::in_the_air;
    return seat.add<Kyaku_Pre>({
        .animator = figure.add<engine::Animator>(),
        .particleSystem = sparkles,
        .chopsticks = figure.add_child("Chopsticks").add<engine::SpriteRenderer>(),
        .held = figure.add_child("Held").add<engine::SpriteRenderer>(),
    });
}

/// A bubble that stands on its parent's origin, and points down from there.
Object& add_bubble(Object& parent, Vec2 size) {
    // Half the height lifts the paper so that its lower edge meets the origin: a paper 40 high is
    // centred at 20. The tail sits just below, at -3.
    Object& paper = kit::image(parent, "Sprite/Counter/Bubble", {0, size.y / 2}, size).object();
    kit::image(parent, "Sprite/Counter/Bubble_Tail", {0, -3});
    return paper;
}

// The place only goes into the object's name; all three icons are built at the same spot. The mark
// is a child of its icon and so moves along with it.
Tyumon_Pre::Slot add_slot(Object& order, int place) {
    engine::Image& icon = kit::image(order, "", {-6, 0}, {40, 29});
    icon.object().name = "Item_" + std::to_string(place);
    engine::Image& mark = kit::image(icon.object(), "", {}, {22, 22});
    mark.object().name = "Mark";
    return {icon, mark};
}

Slider_Bar& add_satisfaction_bar(Object& seat) {
    // The parent stands at bubble_foot, so the offset takes that height off again: 40 + 5 - 118 =
    // -73, which puts the bar at 45 on the canvas, 5 above the counter's edge. Another parent
    // would need another offset.
    Slider_Bar& bar = kit::bar(seat, "Satisfaction", {4, counter_edge + 5 - bubble_foot}, {44, 10},
                               engine::Color::hex(0xf2739b));
    kit::image(bar.object(), "Star_On", {-25, 0});
    return bar;
}

// The cap works on the pitch: seats 80 apart get bubbles 68 apart, while a pitch of 60 is kept.
Tyumon_Pre& build_bubble(Object& row, Ref<Tyumon_Manager> orders, int hai) {
    // Four bubbles are drawn a little closer together than their customers sit, so that the outer ones and
    // their wasabi keep clear of the screen's edges.
    const float x = layout::in_row(hai, seat_count(), std::min(layout::seat_pitch(), 68.0F));
    Object& seat = row.add_child("Tyumon_" + std::to_string(hai), {x, bubble_foot});
    Object& order = seat.add_child("Order");
    Object& paper = add_bubble(order, {64, 40});
    Slider_Bar& patience = kit::bar(order, "Patience", {22, 0}, {9, 24}, kit::green);
    // Order and complaint are siblings, so that either can be shown or hidden without the other.
    Object& complaint = seat.add_child("Complaint");
    Object& complaint_paper = add_bubble(complaint, {70, 46});
    // Braced initialisers run from left to right, so the slots are built in the order of their
    // places. The fill image is looked up by the name Bar_Fill, which has to match the child that
    // kit::bar creates.
    return seat.add<Tyumon_Pre>({
        .tyumon_Manager = std::move(orders),
        .hai = hai,
        .tyumon_obj = order,
        .haikei_rect = paper,
        .slots = {add_slot(order, 0), add_slot(order, 1), add_slot(order, 2)},
        .chk_ok = kit::picture("Check"),
        .chk_urikire = kit::picture("Cross"),
        .wasabi_Obj = kit::image(order, "Sprite/Counter/Wasabi_Wish", {-24, 0}, {20, 20}).object(),
        .slider_Bar = patience,
        .bar_fill = patience.object().child("Bar_Fill")->get<engine::Image>(),
        .hukidashiobj = complaint,
        .text = kit::text(complaint_paper, "Text", {}, {62, 32}, {.size = 11, .color = kit::red}),
        .spGest_slider_Bar = add_satisfaction_bar(seat),
    });
}

// The component sits on the holder and not on the banner, so hiding the banner between guests
// leaves the object that runs the routine active.
SpGest_Manager& build_banner(Object& canvas, Ref<Tyumon_Manager> orders) {
    Object& holder = layout::add_layer(canvas, "SpGest", layout::notices);
    // Wider than the screen, so that it reads as a ribbon.
    Object& banner = kit::image(holder, "Window", {0, -44}, {320, 88}).object();
    kit::image(banner, "Burst", {-88, 0}, {84, 84}).color = kit::gold;
    kit::label(banner, "Stall_Guest", {44, 20}, {176, 20}, {.size = 13, .color = kit::gold});
    return holder.add<SpGest_Manager>({
        .tyumon_Manager = std::move(orders),
        .sp_gest = banner,
        .kyakuImage = kit::image(banner, "", {-88, 0}),
        .text_name = kit::text(banner, "Name", {44, -10}, {176, 40}, kit::light(19)),
    });
}

}  // namespace

void build_customers(Object& root, Object& canvas, Object& controller, const DayDisplays& displays) {
    // Reserving hands out references to components that are not there yet. The day and the counter
    // are only referred to here; the order manager is added at the end of this function.
    const auto day = controller.reserve<Sushi_Manager>();
    const auto counter = controller.reserve<Yatai_Manager>();
    const auto orders = controller.reserve<Tyumon_Manager>();
    Object& people = layout::add_layer(root, "Customers", layout::customers);
    Object& bubble_row = layout::add_layer(canvas, "Orders", layout::seats);

    std::vector<Ref<Kyaku_Pre>> figures;
    std::vector<Ref<Tyumon_Pre>> bubbles;
    std::vector<Vec2> places;
    // The three lists must grow together, in seat order, because the managers index them by seat
    // number.
    for (int hai = 0; hai < seat_count(); ++hai) {
        figures.emplace_back(build_customer(people, hai));
        bubbles.emplace_back(build_bubble(bubble_row, orders, hai));
        places.push_back(seat_place(hai));
    }

    // The cat comes before the customers, and the customers before the orders, as each is passed
    // on to the next.
    auto& cat = controller.add<Neko_Kaisyu_Manager>({
        .yatai_Manager = counter,
        .neko_animator = people.add_child("Neko").add<engine::Animator>("Animator/Guide/Kaisyu"),
        .target_kyaku = places,
    });
    auto& customers = controller.add<Kyaku_Manager>({
        .sushi_Manager = day,
        .tyumon_Manager = orders,
        .yatai_Manager = counter,
        .neko_Kaisyu_Manager = cat,
        .kyaku_pre = figures,
        .ui_kyaku_cnt = displays.queue,
    });
    controller.add<Tyumon_Manager>({
        .yatai_Manager = counter,
        .kyaku_Manager = customers,
        .sushi_Manager = day,
        .spGest_Manager = build_banner(canvas, orders),
        .sora_Gradation = displays.sky,
        .tyumon_pre = bubbles,
        .ui_money = displays.sales,
    });
}

}  // namespace stall
