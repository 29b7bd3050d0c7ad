/*
 * Builds the sushi book: a grid of cells, a summary, and the detail with its table of levels,
 * stock and level-up button. The helpers for the detail share one Sushi_Up::Wiring, each adding
 * its own parts, and it is moved into the component at the end. Managers are reserved before their
 * parts are built, so that buttons and cells can refer to them.
 */
#include "home/books/book_panels.h"
#include "home/books/book_parts.h"
#include "home/books/sushi/sushi_up.h"

namespace home {

using namespace foundation;

namespace {

using engine::Align;
using engine::call;
using engine::Object;
using engine::Ref;

// The columns that the table of levels and the stock share.
constexpr float heading_x = -84;
// Each is the left edge of its column's figures; the pictures stand to the left of it.
constexpr float slices_x = -18;
constexpr float sushi_x = 68;

/// A picture with a figure to its right; the answer is the figure.
engine::Text& build_figure(Object& line, std::string name, float x) {
    // The box is 38 wide and its middle is 19 to the right of `x`, so the text starts at `x`
    // itself: the figures at 68 run up to 106.
    return kit::text(line, std::move(name), {x + 19, 0}, {38, 18}, kit::dark(14, Align::left));
}

// The name serves both the object and the heading's key, so "Now" looks up "Book_Now". The slice
// picture joins the shared list, through which Sushi_Up sets the sprite of all of them at once.
Sushi_Up::Syousai build_level(Object& table, const std::string& name, float y, Sushi_Up::Wiring& wiring) {
    Object& line = table.add_child(name, {0, y});
    build_heading(line, "Book_" + name, {heading_x, 0}, 50);
    wiring.neta_image.emplace_back(kit::image(line, "", {slices_x - 17, 0}, {30, 22}));
    kit::image(line, "Coin", {sushi_x - 12, 0});
    return {line, build_figure(line, "Slices", slices_x), build_figure(line, "Price", sushi_x)};
}

void build_levels(Object& body, Sushi_Up::Wiring& wiring) {
    Object& card = kit::image(body, "Cell", {0, 10}, {228, 98}).object();
    build_heading(card, "Book_Per_Piece", {slices_x - 2, 36}, 90);
    build_heading(card, "Book_Price", {sushi_x + 4, 36}, 70);
    Object& table = card.add_child("Levels", {0, -2});
    // Sushi_Up::show_levels moves this row between 14 and 0, so a change of the height here has to
    // be made there too.
    wiring.current = build_level(table, "Now", 14, wiring);
    wiring.next = build_level(table, "Next", -28, wiring);
    wiring.next.text_nedan->color = kit::red;
    wiring.yaji_Obj = kit::image(table, "Arrow", {26, -7}).object();
    wiring.yaji_Obj->angle = -90;
}

// The stock line and the egg's label are siblings on the card, because show_stock switches one on
// and the other off. Neither may be a child of the other.
void build_stock(Object& body, Sushi_Up::Wiring& wiring) {
    Object& card = kit::image(body, "Card", {0, -64}, {228, 40}).object();
    Object& line = card.add_child("Stock");
    build_heading(line, "Book_Stock", {heading_x, 0}, 50);
    wiring.neta_image.emplace_back(kit::image(line, "", {slices_x - 17, 0}, {30, 22}));
    wiring.sushi_Image.emplace_back(kit::image(line, "", {sushi_x - 18, 1}, {34, 25}));
    wiring.stock = {line, build_figure(line, "Slices", slices_x), build_figure(line, "Pieces", sushi_x),
                    kit::label(card, "Book_Egg", {}, {212, 30}, kit::dark(11)).object()};
}

// Builds the large picture, the table and the stock in that order, then adds the component with
// what they left in the wiring.
Sushi_Up& build_detail(Object& book, Ref<Lv_Sushi_Manager> manager) {
    Object& holder = book.add_child("Sushi_Up");
    const auto detail = holder.reserve<Sushi_Up>();
    const auto panel =
        kit::panel(holder, "Detail", {.size = {256, 356}, .on_close = call(detail, &Sushi_Up::Btn_Exit)});
    Object& body = panel.body;

    Sushi_Up::Wiring wiring{.lv_Sushi_Manager = manager, .text_name = panel.title};
    kit::image(body, "Burst", {0, 114}, {112, 112}).color = kit::gold.with_alpha(0.6F);
    // This has to be the first entry in the list, ahead of the small one that build_stock adds:
    // Btn_LvUp bounces the front picture and takes its scale to be 2.
    wiring.sushi_Image.emplace_back(kit::image(body, "", {0, 119}))->object().scale = {2, 2};
    wiring.star_gloop = kit::stars(body, {0, 75}, 20);
    build_levels(body, wiring);
    build_stock(body, wiring);
    wiring.button =
        add_price_button(body, {0, -134}, {176, 50}, call(detail, &Sushi_Up::Btn_LvUp),
                         {.price_y = 23, .caption_y = -11, .greyed_price = engine::Color::bytes(85, 0, 0)});
    // The sparkles sit at the same place as the large picture, which they celebrate at a level-up.
    wiring.particle = kit::sparkles(body, {0, 119});
    return holder.add<Sushi_Up>(std::move(wiring));
}

}  // namespace

Lv_Sushi_Manager& build_sushi_book_panel(Object& canvas, Ref<Btn_Menu> btn_menu) {
    Object& holder = canvas.add_child("Lv_Sushi_Manager");
    const auto manager = holder.reserve<Lv_Sushi_Manager>();
    const auto book = build_book(holder, "Book_Sushi", manager);
    book.body.add<Sushi_Page_Gloop>(build_grid(book.body, [manager](Object& cell) {
        auto& page =
            cell.add<Sushi_Page_Pre>({.lv_Sushi_Manager = manager, .face = build_cell_face(cell, {62, 45})});
        cell.add<engine::Button>(call(page, &Sushi_Page_Pre::Btn_Ok));
    }));
    // The detail and the summary are finished before the manager is constructed, and its
    // constructor needs the detail's object.
    return holder.add<Lv_Sushi_Manager>({
        .cover = {book.root, std::move(btn_menu)},
        .sushi_Up = build_detail(book.root, manager),
        .summary = book.body.add<All_Sushi>(build_summary(book.body)),
    });
}

}  // namespace home
