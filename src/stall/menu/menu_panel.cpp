/*
 * Builds the objects of the menu panel and wires them to their components. The menu list, its
 * cells, its plates and its buttons refer to each other, as do the manager and the panels it
 * opens. A reference is therefore reserved on the holder first, handed to the parts, and the
 * component itself is added once its parts exist. The guest panel is built after the list, which
 * it needs, and the handle for the home screen comes last.
 */
#include "stall/menu/menu_panel.h"

#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/ui/centred_rows.h"
#include "foundation/ui/kit.h"
#include "stall/menu/menu_page_gloop.h"
#include "stall/menu/menu_page_pre.h"
#include "stall/menu/serect_sushi.h"
#include "stall/menu/spgest_panel.h"

namespace stall {

using namespace foundation;

namespace {

using engine::Align;
using engine::call;
using engine::Object;
using engine::Ref;
using engine::Vec2;

// Shared by the plate count and the tool buttons, which form one row.
constexpr float tools_y = 80;

Serect_Sushi& build_plates(Object& body, Ref<Menu_Page_Gloop> menu) {
    Object& tray = kit::image(body, "Window", {0, 140}, {252, 82}).object();
    tray.name = "Serect_Sushi";
    tray.add<CentredRows>(6, Vec2{40, 35});

    Serect_Sushi::Wiring wiring;
    // Makes plates for the roomiest stall level at once; Serect_Sushi::Syoki_Set then shows as
    // many as the current level has.
    for (int hai = 0; hai < std::ranges::max(Game_Data::Sara_Max); ++hai) {
        Object& plate = tray.add_child("Sushi_Pre_" + std::to_string(hai), {}, {40, 34});
        kit::image(plate, "Sprite/Menu/Plate", {0, -3});
        auto& sushi = plate.add<Sushi_Pre>(
            {.menu_Page_Gloop = menu, .sushi_image = kit::image(plate, "", {0, 4}, {36, 27}), .hai = hai});
        plate.add<engine::Button>(call(sushi, &Sushi_Pre::Btn_Destroy));
        wiring.sushi_pre.emplace_back(sushi);
    }
    wiring.text_cnt = kit::pill(body, "Plates", "Icon_Plate", {-91, tools_y}, 68);
    return tray.add<Serect_Sushi>(std::move(wiring));
}

Object& build_check_mark(Object& cell) {
    Object& mark = kit::image(cell, "Sprite/Menu/Chosen", {}, cell.size).object();
    kit::image(mark, "Check", {25, 3}, {20, 20});
    return mark;
}

/// Over a sushi that is short of pieces: it dims the card and says what is missing.
Object& build_shortage(Object& cell) {
    Object& veil = kit::image(cell, "Cell_Off", {}, cell.size).object();
    veil.get<engine::Image>()->color.a = 0.6F;
    Object& note = kit::image(veil, "Badge", {0, -13}, {74, 24}).object();
    // The text is written once, as the minimum is the same for each sushi; the cell later just
    // shows or hides the veil.
    kit::text(note, "Text", {}, {68, 22}, kit::light(9))
        .set_text(localized_with("Neta_Short", std::to_string(Game_Data::Sushi_cnt_ijyou)));
    return veil;
}

void build_cell(Object& cell, Ref<Menu_Page_Gloop> menu) {
    cell.add<engine::Image>(kit::picture("Cell"));
    // The braces are evaluated in written order, so the children are added in that order too. The
    // shortage veil stays out of them and is built after the coin, which makes it the last child,
    // over the rest of the card.
    Menu_Page_Pre::Wiring wiring{
        .menu_Page_Gloop = menu,
        .text_name = kit::text(cell, "Name", {0, 28}, {71, 14}, kit::dark(10)),
        .sushi_image = kit::image(cell, "", {0, 8}, {44, 32}),
        .star_gloop = kit::stars(cell, {0, -14}, 11),
        .nedan = kit::text(cell, "Price", {-10, -28}, {24, 13}, kit::dark(10, Align::left)),
        .cnt = kit::text(cell, "Pieces", {16, -28}, {36, 13}, kit::dark(10, Align::right)),
        .chk_obj = build_check_mark(cell),
    };
    kit::image(cell, "Coin", {-28.5F, -28}, {10, 10});
    wiring.haikei_ng = build_shortage(cell);
    auto& page = cell.add<Menu_Page_Pre>(std::move(wiring));
    cell.add<engine::Button>(call(page, &Menu_Page_Pre::Btn_Ok));
}

// Callers choose the place along the row. The buttons are 58 wide and stand at -24, 36 and 96,
// which leaves a gap of 2 between neighbours.
Object& tool_button(Object& body, std::string name, float x, std::string key, kit::Tone tone,
                    kit::Action action) {
    return kit::button(body, std::move(name), {x, tools_y}, {58, 30},
                       {.key = std::move(key), .tone = tone, .text_size = 12, .action = std::move(action)})
        .object;
}

Menu_Page_Gloop& build_list(Object& body, std::function<void()> screen_change_open) {
    Object& holder = body.add_child(Menu_Page_Gloop::tag);
    holder.tag = Menu_Page_Gloop::tag;
    // The buttons, cells and plates below need this reference before the component can be made,
    // because its wiring contains them. The add at the end must be on this same holder.
    const auto menu = holder.reserve<Menu_Page_Gloop>();
    tool_button(body, "Btn_Auto", 36, "Menu_Auto", kit::Tone::green, call(menu, &Menu_Page_Gloop::Btn_Auto));
    tool_button(body, "Btn_Clear", 96, "Menu_Clear", kit::Tone::blue,
                call(menu, &Menu_Page_Gloop::Btn_Clear));

    // Pale beneath its red face, so that the greyed label can be read.
    Object& start = body.add_child("Btn_Start", {0, -175}, {184, 42});
    start.add<engine::Image>(kit::picture("Cell_Off"));
    start.add<engine::Button>(call(menu, &Menu_Page_Gloop::Btn_Start));
    // A child of the button, so it can be hidden by itself while the pale base and the button
    // stay. The label and icon are added after it and so are not buried under it.
    Object& face = kit::image(start, "Button_Red", {}, start.size).object();

    return holder.add<Menu_Page_Gloop>({
        .grid = kit::list(holder, {-3, -44}, {242, 210}, {79, 76},
                          [menu](Object& cell) { build_cell(cell, menu); }),
        .screen_change_open = std::move(screen_change_open),
        .serect_Sushi = build_plates(body, menu),
        .text_start_btn = kit::text(start, "Text", {16, 1}, {132, 24}, kit::light(17)),
        .image_start_btn = {kit::image(start, "Icon_Open", {-70, 1}, {28, 28})},
        .start_btn_face = face,
    });
}

}  // namespace

MiseOpen_Manager& build_menu_panel(Object& canvas, std::function<void()> screen_change_open) {
    Object& holder = canvas.add_child("MiseOpen_Manager");
    Object& panels = holder.add_child("MiseOpen");
    Object& menu = panels.add_child("Menu_Manager");
    // Reserved for the close and guest buttons, which are made before the manager's own wiring is
    // complete.
    const auto manager = menu.reserve<Menu_Manager>();

    Object& body = kit::panel(menu, "Menu",
                              {.title_key = "Menu_Title", .on_close = call(manager, &Menu_Manager::Btn_Exit)})
                       .body;
    Menu_Page_Gloop& list = build_list(body, std::move(screen_change_open));
    // Placed beside the menu under the same parent, so hiding that parent closes both.
    SpGest_Menyu_Manager& guests = build_spgest_panel(panels, list);
    menu.add<Menu_Manager>({
        .canvas = panels,
        .menu_Page_Gloop = list,
        .btn_SpGS = tool_button(body, "Btn_Gest", -24, "Menu_Guests", kit::Tone::gold,
                                call(manager, &Menu_Manager::Btn_Gest)),
        .spGest_Menyu_Manager = guests,
    });
    // Its created() calls Close, which reaches through this wiring, so the menu and guest panels
    // must exist by now. Close hides the panels beneath the holder, not the holder itself.
    return holder.add<MiseOpen_Manager>(
        {.canvas = panels, .menu_Manager = manager, .spGest_Menyu_Manager = guests.object()});
}

}  // namespace stall
