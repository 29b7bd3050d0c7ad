/*
 * Builds the whole fish book: the panel with its summary and grid, and the detail that opens over
 * it. Some components need each other: the cells and the detail refer to the manager, whose own
 * constructor needs the finished detail. References are therefore reserved first and handed out,
 * and the components themselves are added last.
 */
#include "foundation/ui/centred_rows.h"
#include "home/books/book_panels.h"
#include "home/books/book_parts.h"
#include "home/books/fish/sakana_up.h"

namespace home {

using namespace foundation;

namespace {

using engine::call;
using engine::Object;
using engine::Ref;
using engine::Vec2;

engine::Image& build_tank(Object& body) {
    Object& tank = kit::image(body, "Sprite/Book/Tank", {0, 101}).object();
    engine::Image& fish = kit::image(tank, "", {0, 0}, {176, 76});
    // The fish drifts 4 units in 1.4 s and back again, so a full swing takes 2.8 s. It starts
    // once, here, and goes on whichever fish is shown.
    engine::tween::move_y(fish.object(), 4, 1.4F)
        .ease(engine::Ease::in_out_sine)
        .loops(engine::forever, engine::Loop::yoyo);
    return fish;
}

struct Fact {
    engine::Image& icon;
    engine::Text& figure;
};

Fact build_fact(Object& body, const std::string& name, std::string_view icon, float x) {
    // The two tiles are 111 wide and stand at -58.5 and 58.5, which leaves 6 between them.
    Object& tile = kit::image(body, "Cell", {x, -26}, {111, 46}).object();
    build_heading(tile, "Book_" + name, {15, 11}, 70);
    return {kit::image(tile, icon, {-34, 1}, {30, 30}),
            kit::text(tile, name, {15, -7}, {70, 20}, kit::dark(15))};
}

std::vector<Ref<Kirimi>> build_slice_cards(Object& body) {
    build_heading(body, "Book_Slices", {0, -66}, 220);
    Object& row = body.add_child("Kirimi", {0, -120});
    // The step of 117 is a card's width of 111 and the same gap of 6 as between the tiles above.
    row.add<CentredRows>(2, Vec2{117, 0});
    std::vector<Ref<Kirimi>> cards;
    // The cards are made once, as many as the longest entry of `Sakana_Sushi_Get` calls for, so
    // that no fish needs more than there are.
    for (size_t i = 0; i < longest(Game_Data::Sakana_Sushi_Get); ++i) {
        Object& card = row.add_child("Kirimi_" + std::to_string(i), {}, {111, 82});
        card.add<engine::Image>(kit::picture("Card"));
        cards.emplace_back(card.add<Kirimi>({
            .kirimi_image = kit::image(card, "", {-17, 10}, {52, 39}),
            .text_name = kit::text(card, "Name", {0, -24}, {101, 18}, kit::dark(12)),
            .text_cnt = kit::text(card, "Count", {29, 6}, {38, 22}, kit::dark(16)),
        }));
    }
    return cards;
}

Sakana_Up& build_detail(Object& book, Ref<Sakana_Manager> manager) {
    Object& holder = book.add_child("Sakana_Up");
    const auto panel =
        kit::panel(holder, "Detail",
                   {.size = {256, 356}, .on_close = call(holder.reserve<Sakana_Up>(), &Sakana_Up::Btn_Exit)});
    Object& body = panel.body;
    // Built ahead of the wiring because two of its parts are used, the icon as well as the figure.
    // The weight tile gives only its figure.
    const Fact depth = build_fact(body, "Depth", "", 58.5F);
    return holder.add<Sakana_Up>({
        .sakana_Manager = manager,
        .sakana_Name = panel.title,
        .sakana_image = build_tank(body),
        .star_gloop = kit::stars(body, {0, 36}, 20),
        .text_cnt = kit::text(body, "Progress", {0, 13}, {228, 18}, kit::dark(12)),
        .text_omosa = build_fact(body, "Weight", "Icon_Weight", -58.5F).figure,
        .text_sindo = depth.figure,
        .omori_Image = depth.icon,
        .kirimi = build_slice_cards(body),
    });
}

}  // namespace

Sakana_Manager& build_fish_book_panel(Object& canvas, Ref<Btn_Menu> btn_menu) {
    // The manager sits on this holder and not on the panel, which is hidden until the book is
    // opened.
    Object& holder = canvas.add_child("Sakana_Manager");
    const auto manager = holder.reserve<Sakana_Manager>();
    const auto book = build_book(holder, "Book_Sakana", manager);
    book.body.add<All_Sakana>(build_summary(book.body));
    book.body.add<Sakana_Page_Gloop>(build_grid(book.body, [manager](Object& cell) {
        auto& page =
            cell.add<Sakana_Page_Pre>({.sakana_Manager = manager, .face = build_cell_face(cell, {68, 44})});
        cell.add<engine::Button>(call(page, &Sakana_Page_Pre::Btn_Ok));
    }));
    // `build_detail` runs while the wiring is put together, so the detail exists when the
    // manager's constructor asks for its object.
    return holder.add<Sakana_Manager>(
        {.cover = {book.root, std::move(btn_menu)}, .sakana_Up = build_detail(book.root, manager)});
}

}  // namespace home
