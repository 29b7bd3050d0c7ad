/*
 * Builds the stall's counter: tools, plates and serving boards as sprites in the world, and the
 * tap areas, progress bars and money on the canvas. CounterBuilder makes the parts, handing on the
 * shared routes and a reference to the Yatai_Manager where they are needed. That manager is merely
 * reserved while the parts are made; build_counter adds it last, wired to them all. The controller
 * must already hold its Tyumon_Manager and Kyaku_Manager, and the error caption and the bin have
 * to exist before the sushi, which refers to both.
 */
#include "stall/counter/counter_scene.h"

#include "foundation/data/game_data.h"
#include "foundation/ui/kit.h"
#include "stall/counter/taps.h"
#include "stall/customers/kyaku_manager.h"
#include "stall/customers/tyumon_manager.h"
#include "stall/day/layout.h"

namespace stall {
namespace {

using namespace foundation;
using engine::Collider;
using engine::Object;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Vec2;
using layout::in_world;

// These places are in canvas units. Tap areas use them as they are, while sprites pass them
// through in_world, so a tool and its tap area stay together when a place is changed here.
constexpr Vec2 tub_place{-98, -152};
constexpr Vec2 cutting_board_place{0, -156};
constexpr Vec2 nori_place{100, -146};
constexpr Vec2 grater_place{-104, -226};
constexpr Vec2 kettle_place{-30, -226};
constexpr Vec2 tray_place{46, -232};
constexpr Vec2 bin_place{110, -218};
constexpr float board_y = 26;
/// What is tapped keeps this far from the screen's edges, clear of a phone's rounded corners and gesture bar.
constexpr float edge_margin = 8;
/// The lowest tap areas end there.
constexpr float low_tap_bottom = -256 + edge_margin;

/// A tap area over a tool that stands on the counter's near edge: as tall as it may be above that edge.
Vec2 low_tap_centre(Vec2 place, float height) {
    // The bottom lies at -248 whatever the height: a height of 52 puts the centre at -222, and one
    // of 60 at -218.
    return {place.x, low_tap_bottom + height / 2};
}

std::string art(std::string_view name) {
    return "Sprite/Counter/" + std::string(name);
}

SpriteRenderer& add_picture(Object& parent, std::string name, engine::Sprite sprite, Vec2 place = {},
                            float scale = 1) {
    // The scale sits on a child of its own, so the parent and its other children keep their size.
    // A null sprite makes an empty picture for its owner to fill in later.
    Object& object = parent.add_child(std::move(name), in_world(place));
    object.scale = {scale, scale};
    return object.add<SpriteRenderer>(std::move(sprite));
}

Object& add_art(Object& parent, std::string_view name, Vec2 place = {}) {
    return kit::sprite(parent, art(name), in_world(place)).object();
}

/// Hidden until it flies, and then over everything on the counter.
Object& as_flying_item(Object& item) {
    item.order = layout::in_the_air;
    item.hide();
    return item;
}

/// Builds the things on the counter, each with its tap button on the canvas.
class CounterBuilder {
public:
    // The members are set up in the order of their declaration, not of this list. The route needs
    // both the tools' layer and the reference to the manager, so those three must stay declared
    // before it.
    CounterBuilder(Object& root, Object& canvas, Ref<Yatai_Manager> counter)
        : _tools(layout::add_layer(root, "Counter", layout::tools)),
          _taps(layout::add_layer(canvas, "Taps", layout::seats)),
          _counter(std::move(counter)),
          _to_board{_counter, add_art(_tools, in_todays_look("Manaita_"), cutting_board_place)},
          _tray(add_art(_tools, in_todays_look("Tray_"), tray_place)) {}

    template <class Tap>
    Object& tap(std::string name, Vec2 place, Vec2 size, int index = 0) {
        // The index tells apart taps of one kind, the plates and the seats' money; the single
        // tools leave it at 0.
        return _taps.add_child(std::move(name), place, size).add<Tap>(_counter, index).object();
    }

    Ohitu& rice_tub();
    Nori& nori_box();
    Wasabi& grater();
    Yakan& kettle();
    Otya& tray();
    Otya_Move& carried_cup();
    Gomibako& bin();
    Nigiri& sushi(Error& error, Object& bin);
    std::vector<Yatai_Manager::Plate> plates();
    Yatai_Manager::Seat seat(int hai, Money_Pre::Wiring money);

private:
    Slider_Bar& work_bar(std::string name, Vec2 place);
    Geta_Pre& board(int hai);

    Object& _tools;
    Object& _taps;
    // Refers to a component that is added after all the parts, so the builder passes it on and
    // calls nothing on it.
    Ref<Yatai_Manager> _counter;
    Route _to_board;
    // Made with the builder rather than in tray(), because the kettle's route ends here and
    // kettle() is called first.
    Object& _tray;
};

Slider_Bar& CounterBuilder::work_bar(std::string name, Vec2 place) {
    // The bar is a child of the tap layer and not of its tool, so its place is given in canvas
    // units and it does not move with the tool.
    Slider_Bar& bar = kit::bar(_taps, std::move(name), place, {46, 8}, kit::green);
    bar.object().hide();
    return bar;
}

Ohitu& CounterBuilder::rice_tub() {
    tap<Tap_Ohitu>("Tap_Ohitu", tub_place + Vec2{2, 0}, {80, 84});
    Object& tub = add_art(_tools, in_todays_look("Ohitu_"), tub_place);
    // The rice ball is a child of the tub and starts 12 above its centre; the route takes it to
    // the cutting board.
    return tub.add<Ohitu>(_to_board, as_flying_item(add_art(tub, "Rice_Ball", {0, 12})));
}

Nori& CounterBuilder::nori_box() {
    tap<Tap_Nori>("Tap_Nori", nori_place + Vec2{-2, 0}, {76, 76});
    Object& box = add_art(_tools, "Nori_Box", nori_place);
    return box.add<Nori>(_to_board, as_flying_item(add_art(box, "Nori_Gunkan")),
                         as_flying_item(add_art(box, "Nori_Obi")));
}

Wasabi& CounterBuilder::grater() {
    // The grater's tap area is not made here as the others are: the manager wants that object for
    // itself, so build_counter makes it.
    Object& grater = add_art(_tools, "Wasabi_Grater", grater_place);
    Object& root = add_art(grater.add_child("Root", in_world({0, 3})), "Wasabi_Root", {0, 7});
    std::vector<Ref<Object>> portions;
    // Three portions side by side, 18 apart. They are drawn in the air like the flying items but,
    // unlike those, are not hidden here.
    for (const float x : {-18.0F, 0.0F, 18.0F})
        portions.emplace_back(add_art(grater, "Wasabi", {x, -9}))->order = layout::in_the_air;
    return grater.add<Wasabi>({.route = _to_board,
                               .wasabi_obj = portions,
                               .wasabi = root,
                               .slider_Bar = work_bar("Grating", grater_place + Vec2{0, 28})});
}

Yakan& CounterBuilder::kettle() {
    tap<Tap_Yakan>("Tap_Yakan", low_tap_centre(kettle_place, 52), {68, 52});
    Object& kettle = _tools.add_child("Yakan", in_world(kettle_place));
    // Starts without a sprite and hidden; Yakan receives it as its tea picture.
    SpriteRenderer& cup = add_picture(kettle, "Cup", nullptr, {29, -12});
    cup.object().hide();
    return kettle.add<Yakan>({
        .route = {_counter, _tray},
        .yakan_animator = kettle.add_child("Kettle").add<engine::Animator>(in_todays_look("Animator/Yakan/")),
        .otya_sprite = cup,
        .slider_Bar = work_bar("Brewing", kettle_place + Vec2{0, 28}),
    });
}

Otya& CounterBuilder::tray() {
    std::vector<Ref<Object>> cups;
    // As many cups as there are places in this list. All start hidden, and Otya gets them from
    // left to right.
    for (const Vec2 place : {Vec2{-18, 7}, {0, 5}, {18, 7}})
        cups.emplace_back(add_picture(_tray, "Ready_Cup", tea_sprite(), place).object())->hide();
    return _tray.add<Otya>(cups);
}

Otya_Move& CounterBuilder::carried_cup() {
    // The object that is dragged lies over the tray and stays active; just the cup inside it is
    // hidden. Its size of 70 by 48 is given in world units, like its place.
    Object& carried =
        _tools.add_child("Otya_Move", in_world(low_tap_centre(tray_place, 48)), in_world({70, 48}));
    carried.order = layout::in_the_air;
    return carried.add<Otya_Move>({
        .yatai_Manager = _counter,
        .drag_move = carried.add<Drag_Move>(),
        .otya_obj = as_flying_item(add_picture(carried, "Cup", tea_sprite(), {}, 1.3F).object()),
    });
}

Gomibako& CounterBuilder::bin() {
    constexpr Vec2 size{52, 60};
    tap<Tap_Gomibako>("Tap_Gomibako", low_tap_centre(bin_place, size.y), size);
    Object& bin = _tools.add_child("Gomibako", in_world(bin_place));
    auto& animator = bin.add<engine::Animator>("Animator/Gomibako/Gomibako");
    // The area for drops is 62 by 76, larger than the 52 by 60 for taps, so a throw may miss by a
    // little. Both are centred at -218, as the lowest tap area of this height happens to end at
    // the bin's own place.
    bin.add<Collider>(Collider::box(in_world(size + Vec2{10, 16})));
    return bin.add<Gomibako>(animator);
}

Nigiri& CounterBuilder::sushi(Error& error, Object& bin) {
    // Lies on the cutting board, where the shared route ends. The picture is empty until there is
    // a sushi to show.
    Object& sushi = _tools.add_child("Nigiri", in_world(cutting_board_place), in_world({92, 68}));
    sushi.order = layout::sushi;
    return sushi.add<Nigiri>({
        .yatai_Manager = _counter,
        .error = error,
        .drag_move = sushi.add<Drag_Move>(),
        .sushi_sprite = add_picture(sushi, "Sushi", nullptr, {}, 1.5F),
        // Over the sushi rather than beside it, so that it stays on the screen at the outer seats.
        .wasabi_obj = add_art(sushi, "Wasabi_Wish", {-12, 28}),
        .gomibako_target = bin.add_child("Mouth", in_world({0, 12})),
    });
}

/// A short menu lies in one row, and its plates are larger.
std::vector<Yatai_Manager::Plate> CounterBuilder::plates() {
    const int count = static_cast<int>(Game_Data::state().Neta_Menyu.size());
    // Up to four plates make one row. Of seven, four lie in the first row and three in the second,
    // so an odd one goes to the first.
    const int in_first_row = count <= 4 ? count : (count + 1) / 2;
    const bool one_row = in_first_row == count;
    // The pitch shrinks when a row would come too near the edges: 288 less 8 on both sides leaves
    // 272. Four plates in one row get 68 each, and ten plates in two rows of five get 54.4.
    const float pitch =
        std::min(one_row ? 70.0F : 62.0F, (288 - 2 * edge_margin) / static_cast<float>(in_first_row));
    // Plates grow with the pitch up to a limit: 68 / 47 would be 1.45 and is held at 1.4, while
    // 54.4 / 47 gives 1.16.
    const float scale = std::min(pitch / 47, one_row ? 1.4F : 1.2F);

    std::vector<Yatai_Manager::Plate> made;
    for (int i = 0; i < count; ++i) {
        // Each row is centred by its own count. The rows are 42 apart, just the height of their
        // tap areas, which therefore meet without overlapping; a single row lies halfway between
        // them at -43.
        const Vec2 place = i < in_first_row
                               ? Vec2{layout::in_row(i, in_first_row, pitch), one_row ? -43.0F : -22.0F}
                               : Vec2{layout::in_row(i - in_first_row, count - in_first_row, pitch), -64};
        Object& plate = _tools.add_child("Neta_" + std::to_string(i), in_world(place));
        SpriteRenderer& dish = add_picture(plate, "Plate", nullptr, {}, scale);
        SpriteRenderer& slice = add_picture(plate, "Slice", nullptr, {}, 1.3F);
        as_flying_item(slice.object());
        // The tap carries the same index as the plate's place in this list, so the plates must be
        // added in order.
        made.push_back(
            {plate.add<Neta_Pre>(_to_board, dish, slice),
             tap<Tap_Neta>("Tap_Neta_" + std::to_string(i), place, {pitch, one_row ? 76.0F : 42.0F}, i)});
    }
    return made;
}

Geta_Pre& CounterBuilder::board(int hai) {
    Object& board = add_art(_tools, in_todays_look("Geta_"), {layout::seat_x(hai), board_y});
    board.name = "Geta_" + std::to_string(hai);
    // Stays hidden until Geta_Set shows it for a customer.
    board.hide();
    // The drop area is the seat's whole column, from the counter's near edge up over the customer's head.
    const auto column = Collider::box(in_world({layout::seat_pitch() - 2, 128}), in_world({0, 32}));
    // The column is 2 narrower than the seats' pitch, so neighbouring columns do not touch and a
    // point falls to one seat at most. With the board at 26 it reaches from -6 up to 122.
    return board.add<Geta_Pre>({
        .yatai_Manager = _counter,
        .hai = hai,
        .boxArea = board.add<Collider>(column),
        .spriteRenderer = {add_picture(board, "Served_0", nullptr, {-17, 8}, 0.7F),
                           add_picture(board, "Served_1", nullptr, {10, 8}, 0.7F)},
        .otyaObj = add_picture(board, "Served_Tea", tea_sprite(), {27, -9}, 0.75F).object(),
    });
}

// The caller fills in the manager and the target of the money; the coins and notes are added to
// the same wiring here.
Yatai_Manager::Seat CounterBuilder::seat(int hai, Money_Pre::Wiring money) {
    const Vec2 place{layout::seat_x(hai), board_y};
    Object& bill = _taps.add_child("Money_" + std::to_string(hai), place);
    bill.order = layout::notices;
    // Each piece begins hidden, as Money_Pre expects, which then shows those that suit the bill.
    const auto lay = [&bill](std::string_view picture, Vec2 at, Vec2 size, float angle = 0) -> Object& {
        Object& object = kit::image(bill, picture, at, size).object();
        object.angle = angle;
        object.hide();
        return object;
    };
    money.satu_obj = {lay("Note", {-9, 6}, {36, 22}, 8), lay("Note", {9, 8}, {36, 22}, -10)};
    money.coin1_obj = lay("Coin_Large", {1, 5}, {24, 24});
    money.coin2_obj = {lay("Coin", {10, -4}, {20, 20}), lay("Coin", {-10, -2}, {20, 20})};
    // At least 16 stay free between the tap areas of neighbouring seats: a pitch of 80 gives a
    // width of 64, and from 86 on it remains 70.
    const Vec2 size{std::min(70.0F, layout::seat_pitch() - 16), 60};
    Object& button = tap<Tap_Money>("Tap_Money_" + std::to_string(hai), place + Vec2{0, 6}, size, hai);
    // There is nothing to collect yet. The button goes into the seat, so that the manager can
    // reach it.
    button.hide();
    return {board(hai), bill.add<Money_Pre>(std::move(money)), button};
}

Error& build_error_caption(Object& canvas) {
    Object& holder = layout::add_layer(canvas, "Error", layout::notices);
    Object& window = kit::image(holder, "Window", {0, -104}, {276, 40}).object();
    return holder.add<Error>(
        {.error_message_obj = window, .text = kit::text(window, "Caption", {}, {258, 29}, kit::light(12))});
}

}  // namespace

void build_counter(Object& root, Object& canvas, Object& controller, Object& sales_display) {
    // Below the top bar, where its grade can be seen; its posts run on behind the counter.
    kit::sprite(root, art(in_todays_look("Awning_")), in_world({0, -40}), layout::awning);
    kit::sprite(root, art(in_todays_look("Counter_")), {}, layout::counter);

    // Reserving gives the parts something to refer to before the manager exists; they must not use
    // it until it is added below.
    CounterBuilder build(root, canvas, controller.reserve<Yatai_Manager>());
    const auto orders = controller.get<Tyumon_Manager>();
    Error& error = build_error_caption(canvas);
    Gomibako& bin = build.bin();
    std::vector<Yatai_Manager::Seat> seats;
    // A seat's number is also its place in the list, and the same number goes to its board and its
    // money button.
    for (int hai = 0; hai < seat_count(); ++hai)
        seats.push_back(build.seat(hai, {.tyumon_Manager = orders, .target = sales_display}));

    // The members in these braces are evaluated from top to bottom, so the tools are also created
    // in this order within their layer. The bin, the caption and the seats were made above, the
    // first two because the sushi needs them.
    controller.add<Yatai_Manager>({
        .tyumon_Manager = orders,
        .kyaku_Manager = controller.get<Kyaku_Manager>(),
        .error = error,
        .ohitu = build.rice_tub(),
        .wasabi = build.grater(),
        .tap_wasabi_obj =
            build.tap<Tap_Wasabi>("Tap_Wasabi", low_tap_centre(grater_place + Vec2{4, 0}, 52), {72, 52}),
        .nori = build.nori_box(),
        .yakan = build.kettle(),
        .otya = build.tray(),
        .otya_move = build.carried_cup(),
        .gomibako = bin,
        .nigiri = build.sushi(error, bin.object()),
        .plates = build.plates(),
        .seats = seats,
    });
}

}  // namespace stall
