/*
 * Builds the pieces that a book's panel is put together from, and hands back references to the
 * parts that change later. The texts, levels and pictures of those parts are filled in by the
 * components that receive them.
 */
#include "home/books/book_parts.h"

namespace home {

using namespace foundation;
using engine::Object;
using engine::Vec2;

// The close button is bound to `book` here, so the caller may pass a reference that it has only
// reserved, as the fish book does.
kit::PanelParts build_book(Object& holder, std::string title_key, engine::Ref<Book> book) {
    const auto panel = kit::panel(
        holder, "Book",
        {.title_key = std::move(title_key), .on_close = engine::call(std::move(book), &Book::Btn_Exit)});
    panel.root.hide();
    return panel;
}

BookSummary::Wiring build_summary(Object& body) {
    Object& strip = kit::image(body, "Card", {0, 161}, {248, 42}).object();
    strip.name = "Summary";
    kit::label(strip, "Book_Average", {-80, 0}, {72, 30}, kit::dark(12));
    // Lies at the same place as the trophy and shows in its stead while that one is hidden.
    kit::image(strip, "Trophy_Off", {96, 0}, {30, 30});
    return {.start_Gloop = kit::stars(strip, {14, 0}, 20),
            .trophy = kit::image(strip, "Trophy", {96, 0}, {30, 30}).object()};
}

Page_Gloop::Grid build_grid(Object& body, std::function<void(Object&)> build_cell) {
    // Three cells of 78 take 234 of the list's width of 242.
    return kit::list(body, {-3, -29}, {242, 332}, {78, 70}, std::move(build_cell));
}

BookCell build_cell_face(Object& cell, Vec2 picture_size) {
    return {
        .ground = cell.add<engine::Image>(kit::picture("Cell")),
        .image = kit::image(cell, "", {0, 8}, picture_size),
        .star_gloop = kit::stars(cell, {0, -23}, 13),
        .new_obj = kit::badge(cell, {24, 29}),
    };
}

void build_heading(Object& parent, const std::string& key, Vec2 place, float width) {
    kit::label(parent, key, place, {width, 14}, {.size = 10, .color = kit::soft_ink});
}

}  // namespace home
