/*
 * Builds the guest book: a list of cells, and over it the detail with a guest's card, satisfaction
 * bar and episodes. Buttons and cells need a reference to a manager that cannot be constructed
 * until they exist. Each manager is therefore reserved on its holder first, handed to the parts,
 * and added at the end with the finished wiring.
 */
#include "home/books/book_panels.h"
#include "home/books/book_parts.h"
#include "home/books/guests/kyaku_up_manager.h"
#include "stall/wanted/wanted_panel.h"

namespace home {

using namespace foundation;

namespace {

using engine::Align;
using engine::call;
using engine::Object;
using engine::Ref;

void build_guest_cell(Object& cell, Ref<Kyaku_List_Manager> manager) {
    cell.add<engine::Image>(kit::picture("Cell"));
    auto& page = cell.add<Kyaku_List_Page_Pre>({
        .kyaku_List_Manager = manager,
        .kyakuImage = kit::image(cell, "", {-30, 0}, {55, 62}),
        .text_name = kit::text(cell, "Name", {28, 0}, {57, 48}, kit::dark(11)),
        .newObj = kit::badge(cell, {44, 28}),
    });
    cell.add<engine::Button>(call(page, &Kyaku_List_Page_Pre::Btn_Ok));
}

// The lock and its caption are children of the veil, so switching the veil alone shows or hides
// all three.
Object& build_lock(Object& cell) {
    Object& veil = kit::image(cell, "Cell_Off", {}, cell.size).object();
    kit::image(veil, "Lock", {0, 9});
    build_heading(veil, "Book_Story_Locked", {0, -15}, 190);
    return veil;
}

engine::Text& build_number(Object& cell) {
    engine::Image& dot = kit::image(cell, "Dot", {-107, 0}, {17, 17});
    dot.color = kit::indigo;
    return kit::text(dot.object(), "Number", {}, {}, kit::light(10));
}

// The number belongs to the cell and not to the veil, so hiding or showing the lock leaves it
// alone.
void build_episode(Object& cell, Ref<Kyaku_Up_Manager> detail) {
    cell.add<engine::Image>(kit::picture("Card"));
    cell.add<Kyaku_Up_Page_Pre>({
        .kytaku_Up_Managaer = detail,
        .text = kit::text(cell, "Story", {11, 0}, {208, 58}, kit::dark(10.5F, Align::left)),
        .lock = build_lock(cell),
        .number = build_number(cell),
    });
}

Slider_Bar& build_satisfaction(Object& card) {
    Slider_Bar& bar = kit::bar(card, "Satisfaction", {-88, -47}, {62, 11}, kit::green);
    build_heading(bar.object(), "Book_Satisfaction", {0, 13}, 66);
    return bar;
}

// The returned manager is complete, with its card, bar and episode list wired. The close button is
// bound to the reserved reference, so it must not be pressed before the add at the end.
Kyaku_Up_Manager& build_detail(Object& book) {
    Object& holder = book.add_child("Kyaku_Up_Manager");
    const auto detail = holder.reserve<Kyaku_Up_Manager>();
    const auto panel = kit::panel(holder, "Detail", {.on_close = call(detail, &Kyaku_Up_Manager::Btn_Exit)});
    Object& card = kit::image(panel.body, "Cell", {0, 121}, {250, 122}).object();
    build_heading(card, "Book_Wanted", {33, 50}, 160);

    Object& hints = holder.add_child(stall::Sushi_Hinto_Gloop::tag);
    hints.tag = stall::Sushi_Hinto_Gloop::tag;
    // The hint panel comes before the card because the wanted sushi on the card are built with a
    // reference to it.
    stall::Sushi_Hinto& hint = stall::build_hint_panel(hints);
    hints.add<stall::Sushi_Hinto_Gloop>(hint);

    return holder.add<Kyaku_Up_Manager>({
        .card = {.kyakuImage = kit::image(card, "", {-88, 14}),
                 .btn_Sushi = stall::build_wanted_sushi(card, {33, -6}, hint)},
        .text_name = panel.title,
        .spGest_slider_Bar = build_satisfaction(card),
        .kyaku_Up_Page_Gloop = panel.body.add<Kyaku_Up_Page_Gloop>(
            kit::list(panel.body, {-3, -69}, {242, 252}, {242, 66},
                      [detail](Object& cell) { build_episode(cell, detail); })),
        .sushi_Hinto = hint.object(),
    });
}

}  // namespace

// The cell builder captures the manager by value, since the reference is a local of this function
// and the list keeps the builder. Two cells of 121 fit across the list's 246.
Kyaku_List_Manager& build_guest_book_panel(Object& canvas, Ref<Btn_Menu> btn_menu) {
    Object& holder = canvas.add_child(Kyaku_List_Manager::tag);
    holder.tag = Kyaku_List_Manager::tag;
    const auto manager = holder.reserve<Kyaku_List_Manager>();
    const auto book = build_book(holder, "Book_Guests", manager);
    book.body.add<Kyaku_List_Page_Gloop>(
        kit::list(book.body, {0, -8}, {246, 376}, {121, 70},
                  [manager](Object& cell) { build_guest_cell(cell, manager); }));
    // The detail is built while the wiring is put together, and so before the manager is
    // constructed. That order matters: the manager's constructor already asks the detail for its
    // object.
    return holder.add<Kyaku_List_Manager>(
        {.cover = {book.root, std::move(btn_menu)}, .kyaku_Up_Manager = build_detail(book.root)});
}

}  // namespace home
