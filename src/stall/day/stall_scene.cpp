/*
 * Puts together the scene of one business day. The managers share one controller object and are
 * wired to each other by reference, so the order of building matters: build_customers and
 * build_counter come first, then the interruption, and build_day last, as it looks up managers on
 * the controller. Sushi_Manager is reserved before it is added, because the captions and the
 * overtime panel need a reference to it while its own wiring needs them.
 */
#include "stall/day/stall_scene.h"

#include "foundation/ui/kit.h"
#include "stall/counter/counter_scene.h"
#include "stall/counter/taps.h"
#include "stall/customers/customers_scene.h"
#include "stall/customers/kyaku_manager.h"
#include "stall/customers/tyumon_manager.h"
#include "stall/day/captions.h"
#include "stall/day/layout.h"
#include "stall/day/sushi_manager.h"
#include "stall/day/tyudan_manager.h"
#include "stall/result/result_panels.h"
#include "stall/sky/sky_scene.h"

namespace stall {
namespace {

using namespace foundation;
using engine::Object;
using engine::Text;

// Clear of the top edge, where a phone has its rounded corners and its status bar.
constexpr float top_row = 233;

// Sits on the text's own object, and serves both the sales and the queue reading.
Tally& add_tally(Text& text) {
    return text.object().add<Tally>();
}

Kyaku_Cnt& build_queue_reading(Object& readings) {
    Text& count = kit::pill(readings, "Kyaku_Cnt", "Icon_Customer", {-18, top_row}, 92);
    kit::label(*count.object().parent(), "Stall_To_Come", {-1, 0}, {42, 16}, kit::dark(10));
    // Makes room for the label: that is 42 wide about -1 and ends at 20, while the number, 20 wide
    // about 31, begins at 21.
    count.object().position.x = 31;
    count.object().size.x = 20;
    return add_tally(count);
}

Text& add_head_count(Object& row, std::string name, std::string_view icon, float x) {
    kit::image(row, icon, {x, -7}, {18, 18});
    // The icon reaches 9 past x and the number begins at x + 11, so a pair takes up x - 9 to x +
    // 31. Pairs at 22 and 68 therefore stay apart: the first ends at 53, the second begins at 59.
    return kit::text(row, std::move(name), {x + 21, -7}, {20, 18}, kit::dark(12, engine::Align::left));
}

Mokuhyou_Day& build_day_card(Object& parent) {
    const TargetCard card = build_target_card(parent, "Mokuhyou_Day");
    // The total's parent is the card's customer row, so the two counts stand in the same row as
    // their sum.
    Object& row = *card.text_kyaku->object().parent();
    // Sits on the card's root, so that hiding the component's object takes the whole card away.
    return card.root->add<Mokuhyou_Day>({
        .card = card,
        .text_ordinary = add_head_count(row, "Ordinary", "Icon_Customer", 22),
        .text_guests = add_head_count(row, "Guests", "Icon_Gest", 68),
    });
}

Text& add_caption(Object& parent, const std::string& key, engine::Color color) {
    return kit::label(parent, key, {0, 130}, {280, 60}, kit::outlined(38, color));
}

void build_day(Object& panels, Object& controller, Tyudan_Manager& interruption) {
    const auto day = controller.reserve<Sushi_Manager>();
    Object& blocker = kit::blocker(panels, false);
    Object& opening = panels.add_child("GameStart");
    Object& closing = panels.add_child("GameEnd");
    // The opening needs no hiding, since Game_Start shows it as soon as Sushi_Manager starts.
    closing.hide();
    controller.add<Sushi_Manager>({
        .kyaku_Manager = controller.get<Kyaku_Manager>(),
        .tyumon_Manager = controller.get<Tyumon_Manager>(),
        .toumeiObj = blocker,
        .gameStart = opening.add<GameStart>({.sushi_Manager = day,
                                             .mokuhyou_Day = build_day_card(opening),
                                             .caption = add_caption(opening, "Stall_Open", kit::gold)}),
        .gameEnd = closing.add<GameEnd>(
            {.sushi_Manager = day, .caption = add_caption(closing, "Stall_Close", kit::paper)}),
        .result = build_result_panel(panels, interruption),
        .zangyou = build_overtime_panel(panels, day),
        .close_exit_question = engine::call(interruption, &Tyudan_Manager::Close),
    });
}

}  // namespace

void build_stall_scene(Object& root) {
    ensure_menu();
    Object& canvas = kit::screen(root);
    Object& controller = root.add_child(Sushi_Manager::tag);
    controller.tag = Sushi_Manager::tag;

    Object& readings = layout::add_layer(canvas, "Readings", layout::readings);
    Money& sales = add_tally(kit::pill(readings, "Money", "Coin", {84, top_row}, 100));
    build_customers(root, canvas, controller,
                    {.sky = build_sky(root), .sales = sales, .queue = build_queue_reading(readings)});
    build_counter(root, canvas, controller, sales.object());

    auto& interruption = root.add_child("Tyudan_Manager")
                             .add<Tyudan_Manager>({.tyumon_Manager = controller.get<Tyumon_Manager>()});
    kit::icon_button(readings, "Btn_Exit", "Back", {-119, top_row},
                     engine::call(interruption, &Tyudan_Manager::Btn_Exit))
        .add<Btn_Nigiri_Exit>();
    build_day(layout::add_layer(canvas, "Panels", layout::panels), controller, interruption);
}

}  // namespace stall
