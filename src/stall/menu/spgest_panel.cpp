/*
 * Builds the guest panel: a holder with the manager, a titled body, a hint panel and a list whose
 * rows are made by build_row. The manager and the list need each other, so the manager's place is
 * reserved first, its reference goes to the close button and the rows, and it is constructed last,
 * with the finished list.
 */
#include "stall/menu/spgest_panel.h"

#include "foundation/ui/kit.h"
#include "stall/menu/spgest_page_pre.h"
#include "stall/wanted/wanted_panel.h"

namespace stall {

using namespace foundation;

namespace {

using engine::call;
using engine::Object;
using engine::Ref;

void build_row(Object& row, Ref<SpGest_Menyu_Manager> manager, Ref<Menu_Page_Gloop> menu,
               Ref<Sushi_Hinto> hint) {
    row.add<engine::Image>(kit::picture("Cell"));
    // The page is added before the button because the button's action is bound to it. The hint
    // panel is one and the same for the sushi of all rows.
    auto& page = row.add<SpGest_Page_Pre>({
        .card = {.kyakuImage = kit::image(row, "", {-88, 16}, {56, 63}),
                 .btn_Sushi = build_wanted_sushi(row, {31, 0}, hint)},
        .spGest_Menyu_Manager = manager,
        .menu_Page_Gloop = menu,
    });
    kit::button(row, "Btn_Ok", {-87, -32}, {58, 30},
                {.key = "Menu_Invite", .text_size = 12, .action = call(page, &SpGest_Page_Pre::Btn_Ok)});
}

}  // namespace

SpGest_Menyu_Manager& build_spgest_panel(Object& parent, Menu_Page_Gloop& menu) {
    Object& holder = parent.add_child("SpGest_Menyu_Manager");
    const auto manager = holder.reserve<SpGest_Menyu_Manager>();
    Object& body = kit::panel(holder, "Guests",
                              {.title_key = "Menu_Guests_Title",
                               .on_close = call(manager, &SpGest_Menyu_Manager::Btn_Exit)})
                       .body;
    kit::label(body, "Menu_Guests_Help", {0, 168}, {244, 30}, kit::dark(11));

    const Ref<Sushi_Hinto> hint = build_hint_panel(holder);
    auto& list =
        body.add<SpGest_Page_Gloop>(kit::list(body, {-3, -22}, {242, 346}, {242, 102},
                                              [manager, menu = Ref<Menu_Page_Gloop>(menu),
                                               hint](Object& row) { build_row(row, manager, menu, hint); }));
    return holder.add<SpGest_Menyu_Manager>(list);
}

}  // namespace stall
