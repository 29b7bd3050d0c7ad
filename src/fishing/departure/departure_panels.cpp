/*
 * Builds the object trees of the departure panel and the target-fish service, and wires their
 * buttons to the components that handle them. Buttons need a component for their callbacks while
 * the component needs the finished buttons, so each builder reserves a handle first, builds the
 * widgets around it and adds the component last. The `lock_home` callback is passed down to
 * whichever component changes the scene.
 */
#include "fishing/departure/departure_panels.h"

#include "fishing/departure/sakana_serect_time.h"
#include "foundation/ui/kit.h"

namespace fishing {
namespace {

using namespace foundation;
using engine::call;
using engine::Object;
using engine::Ref;
using engine::Vec2;

/// Every fish but the giant tuna fits a cell whole.
constexpr Vec2 cell_size{114, 76};
// This is 4 less than the 110 wide window, so a wide fish keeps a small margin at its head. A
// picture 150 wide is shifted by (150 - 106) / 2 = 22, while one of 106 or less stays centred.
constexpr float cell_haba = 106;

// The window is 4 smaller than the cell both ways, which leaves the cell's frame visible, and it
// clips because fish are drawn at native size and may be wider than their cell.
engine::Image& add_fish_window(Object& cell) {
    Object& window = cell.add_child("Window", {}, cell.size - Vec2{4, 4});
    window.add<engine::Clip>();
    return window.add_child("Sakana").add<engine::Image>();
}

GreyingButton add_greying_button(Object& parent, std::string name, Vec2 place, Vec2 size,
                                 kit::ButtonStyle style) {
    // Copied out before `style` is moved into the button, because the label is given its outlined
    // style only afterwards.
    const float text_size = style.text_size;
    const auto parts = kit::button(parent, std::move(name), place, size, std::move(style));
    parts.label.set_style(kit::outlined(text_size));
    return {parts.face, parts.label};
}

Object& add_arrow(Object& parent, std::string name, float x, kit::Action action) {
    Object& button = kit::button(parent, std::move(name), {x, 14}, {38, 44},
                                 {.tone = kit::Tone::gold, .action = std::move(action)})
                         .object;
    // One arrow picture serves both directions. The sign of `x` decides, so the button at -84 gets
    // a scale of -1 and is mirrored.
    kit::image(button, "Arrow", {0, 2}, {20, 20}).object().scale.x = x < 0 ? -1 : 1;
    return button;
}

Turi_Start& build_confirmation(Object& picker, std::function<void()> lock_home) {
    Object& holder = picker.add_child("Turi_Start");
    // The close and start buttons below bind to this handle before the component exists. It
    // becomes usable with the `add` at the end, so nothing may call through it while the panel is
    // being built.
    const auto confirmation = holder.reserve<Turi_Start>();
    Object& body = kit::panel(holder, "Confirmation",
                              {.title_key = "S_S_Title",
                               .size = {244, 264},
                               .on_close = call(confirmation, &Turi_Start::Btn_Exit)})
                       .body;
    constexpr Vec2 stage_size{196, 96};
    Object& stage = kit::image(body, "Cell", {0, 52}, stage_size).object();
    kit::label(body, "S_S_Promise", {0, -12}, {220, 20}, kit::dark(11));
    return holder.add<Turi_Start>({
        .lock_home = std::move(lock_home),
        .image_omori = kit::image(body, "", {-72, -42}, {20, 30}),
        .sakana_image = kit::image(stage, ""),
        .haba = stage_size.x,
        .text_money = kit::text(body, "Text_Money", {10, -42}, {144, 22}, kit::dark(14)),
        .btn_start = add_greying_button(
            body, "Btn_Start", {0, -90}, {196, 46},
            {.text_size = 16, .icon = "Video", .action = call(confirmation, &Turi_Start::Btn_Start)}),
    });
}

// Makes one cell of the picker. The pick button is as large as the cell, so a tap anywhere on it
// counts, and the page component hides that button for a fish not yet caught. `list` may still be
// only reserved at this point, so it is stored here and not used.
void build_pick_cell(Object& cell, const Ref<Sakana_Serect_Page_Gloop>& list) {
    const auto page = cell.reserve<Sakana_Serect_Page_Pre>();
    cell.add<engine::Image>(kit::picture("Cell_Off"));
    Object& pick =
        kit::icon_button(cell, "Btn_OK", "Cell", {}, call(page, &Sakana_Serect_Page_Pre::Btn_OK), cell.size);
    cell.add<Sakana_Serect_Page_Pre>({.sakana_Serect_Page_Gloop = list,
                                      .btn_obj = pick,
                                      .sakana_image = add_fish_window(cell),
                                      .haba = cell_haba});
}

}  // namespace

TuriStart_Manager& build_departure_panel(Object& canvas, std::function<void()> lock_home) {
    Object& holder = canvas.add_child(TuriStart_Manager::tag);
    holder.tag = TuriStart_Manager::tag;
    const auto manager = holder.reserve<TuriStart_Manager>();
    const auto panel =
        kit::panel(holder, "Departure",
                   {.title_key = "Turi_Title", .on_close = call(manager, &TuriStart_Manager::Btn_Exit)});

    Object& choice = kit::image(panel.body, "Window", {0, 119}, {234, 116}).object();
    kit::image(choice, "Burst", {0, 16}, {76, 76}).color = engine::white.with_alpha(0.5F);
    kit::label(panel.body, "Turi_Lives_Here", {0, 46}, {234, 18}, kit::dark(12));
    // The grid comes first because the list component takes it over below. These cells have no
    // button, as they only show what lives at the chosen depth.
    auto grid = kit::list(panel.body, {0, -47}, {234, 162}, cell_size, [](Object& cell) {
        cell.add<engine::Image>(kit::picture("Cell"));
        cell.add<TuriStart_Page_Pre>(add_fish_window(cell), cell_haba);
    });
    // The manager's constructor hides `canvas`, so the panel starts closed and appears only
    // through Open. Members in the braces are evaluated in the order written, which is also the
    // order in which the widgets are created.
    return holder.add<TuriStart_Manager>({
        .lock_home = std::move(lock_home),
        .canvas = panel.root,
        .turiStart_Page_Gloop = panel.body.add<TuriStart_Page_Gloop>(std::move(grid)),
        .btn_L = add_arrow(choice, "Btn_L", -84, call(manager, &TuriStart_Manager::Btn_L)),
        .btn_R = add_arrow(choice, "Btn_R", 84, call(manager, &TuriStart_Manager::Btn_R)),
        .image_omori = kit::image(choice, "", {0, 20}, {34, 51}),
        .text_m = kit::text(choice, "Text_M", {0, -20}, {200, 24}, kit::light(17)),
        .text_money = kit::text(choice, "Text_Money", {0, -41}, {200, 18}, kit::outlined(13, kit::gold)),
        .btn_start =
            add_greying_button(panel.body, "Btn_Start", {0, -162}, {196, 48},
                               {.text_size = 18, .action = call(manager, &TuriStart_Manager::Btn_Start)}),
    });
}

void build_target_fish_service(Object& canvas, Object& buttons, engine::Rect box,
                               std::function<void()> lock_home) {
    Object& holder = buttons.add_child("Sakana_Serect_Time", box.centre());
    const auto service = holder.reserve<Sakana_Serect_Time>();

    const auto picker =
        kit::panel(canvas, "Sakana_Serect",
                   {.title_key = "S_S_Title", .on_close = call(service, &Sakana_Serect_Time::Btn_Exit)});
    kit::label(picker.body, "S_S_Pick", {0, 170}, {234, 18}, kit::dark(12));
    // Each cell's button has to reach the list, but the list cannot be built before its grid. The
    // handle is therefore reserved first, and the lambda below captures it by value so that it
    // doesn't refer to a local of this function.
    const auto list = picker.body.reserve<Sakana_Serect_Page_Gloop>();
    auto grid = kit::list(picker.body, {-2, -18}, {234, 352}, cell_size,
                          [list](Object& cell) { build_pick_cell(cell, list); });
    // The confirmation hangs on the picker's root and not on its body, so it is a sibling of the
    // list's panel and goes away when the root is hidden. Opening the list hides it too, so the
    // picker begins without it.
    picker.body.add<Sakana_Serect_Page_Gloop>(std::move(grid),
                                              build_confirmation(picker.root, std::move(lock_home)));

    // Splits the box into a note below and a button above that overlap slightly. For a box 60
    // high, `half.y` is 32: the note is 34 high around -16 and reaches from -33 to 1, and the
    // button is 32 high around 15 and reaches from -1 to 31.
    const Vec2 half{box.size().x, box.size().y / 2 + 2};
    Object& note = kit::image(holder, "Card", {0, -half.y / 2}, half + Vec2{0, 2}).object();
    // A device whose date was set back makes the hours run to many digits.
    const engine::TextStyle clock_style{.size = 9, .least_size = 5};
    holder.add<Sakana_Serect_Time>({
        .sakana_serect = picker.root,
        .sakana_Serect_Page_Gloop = list,
        .text_time = kit::text(note, "Text_Time", {0, 5}, {half.x - 5, 12}, clock_style),
        .text_serifu = kit::text(note, "Text_Serifu", {0, -7}, {half.x - 5, 12}, kit::dark(9)),
        .btn_open = add_greying_button(holder, "Btn_Target_Fish", {0, half.y / 2 - 1}, half,
                                       {.key = "S_S_Title",
                                        .tone = kit::Tone::green,
                                        .text_size = 11,
                                        .action = call(service, &Sakana_Serect_Time::Btn_Open)}),
    });
}

}  // namespace fishing
