/*
 * Scrolls a list of any length through a fixed set of cells. `Start_Set` sizes and builds the
 * pool, and `reset_Set`, which needs it, takes the list and fills the rows from the top. From then
 * on each scroll runs `reuseCells`, which refills only rows that have newly come into the ring.
 */
#include "foundation/lists/page_gloop.h"

#include <numeric>

#include "engine/core/scene.h"

namespace foundation {

std::vector<int> first_numbers(size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

void Page_Gloop::Btn_Put(int /*nam*/) {
    if (_page.empty()) Start_Set();
}

void Page_Gloop::Start_Set() {
    engine::ScrollView& view = *_grid.page_ScrollView;
    const engine::Vec2 room = view.object().size;
    const engine::Vec2 cell = _grid.cell_size;
    _width_cnt = std::max(1, static_cast<int>(room.x / cell.x));
    // One row more than fills the height, as a row may be cut at either edge: a room of 250 and
    // cells of 100 give 3 + 1 = 4.
    _height_cnt = static_cast<int>(std::ceil(room.y / cell.y)) + 1;
    const auto columns = static_cast<float>(_width_cnt);
    // Spare width is shared out between the columns in whole units: a room of 330 with cells of
    // 100 has 3 columns, 30 / 2 = 15 between them, and a pitch of 115.
    const float pitch =
        cell.x + (_width_cnt > 1 ? std::trunc((room.x - columns * cell.x) / (columns - 1)) : 0);

    const auto build_cell = [&](engine::Object& made) -> engine::Object& {
        made.size = cell;
        _grid.page_Pre(made);
        return made;
    };
    for (int k = 0; k < _width_cnt * _height_cnt; ++k) {
        const float x = (static_cast<float>(k % _width_cnt) - (columns - 1) / 2) * pitch;
        _page.emplace_back(
            engine::instantiate(build_cell, view.content(), "Page_" + std::to_string(k), {x, 0}));
    }
    view.on_scroll = [self = engine::Ref<Page_Gloop>(this)] { self->reuseCells(); };
}

void Page_Gloop::reset_Set(std::vector<int> myList) {
    _page_myList = std::move(myList);
    const int items = static_cast<int>(_page_myList.size());
    // Rounded up, so a part-filled last row counts: 7 items in 3 columns take 3 rows.
    const int rows = (items + _width_cnt - 1) / _width_cnt;
    _mae_smallCnt = 0;
    _grid.page_ScrollView->set_content_length(static_cast<float>(rows) * row_pitch());
    _grid.page_ScrollView->jump_to(0);
    // All rows are filled here, because `reuseCells` passes over rows it takes to be in the ring
    // already and would leave the old list's items there.
    for (int row = 0; row < _height_cnt; ++row) show_row(row);
    _grid.page_Scrollbar->set_active(_grid.page_Scroll_Active && _width_cnt * (_height_cnt - 2) < items &&
                                     _grid.page_ScrollView->most_offset() > 0);
}

// A list row always lives in the same pool row, so the ring cannot fall out of step however the list is
// pulled.
void Page_Gloop::show_row(int row) {
    for (int column = 0; column < _width_cnt; ++column) {
        // With 4 pool rows of 3 columns, list row 5 uses pool row 1: cells 3 to 5 show items 15 to
        // 17.
        const int objNam = row % _height_cnt * _width_cnt + column;
        _page[objNam]->position.y = -(static_cast<float>(row) + 0.5F) * row_pitch();
        page_Nakami(objNam, row * _width_cnt + column);
    }
}

void Page_Gloop::page_Nakami(int objNam, int nam) {
    const bool in_list = nam < std::ssize(_page_myList);
    // The cell is switched on before it is sent its item.
    _page[objNam]->set_active(in_list);
    if (in_list) _page[objNam]->send(Message_Syoki_Set, _page_myList[nam]);
}

void Page_Gloop::reuseCells() {
    const int top = std::max(0, static_cast<int>(_grid.page_ScrollView->offset() / row_pitch()));
    const int old_top = std::exchange(_mae_smallCnt, top);
    for (int row = top; row < top + _height_cnt; ++row) {
        // With 4 rows and the top going from 2 to 3, only row 6 is new, and it takes the pool row
        // that row 2 has left.
        if (row < old_top || row >= old_top + _height_cnt) show_row(row);
    }
}

}  // namespace foundation
