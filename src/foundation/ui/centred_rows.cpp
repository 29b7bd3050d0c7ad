/*
 * Lays out the shown children in a centred grid on each late update, so the gaps close when one is
 * hidden.
 */
#include "foundation/ui/centred_rows.h"

namespace foundation {

void CentredRows::late_update() {
    const auto& children = object().children();
    const auto count = static_cast<int>(std::ranges::count_if(children, &engine::Object::active_self));
    if (count == 0) return;
    const int rows = (count + _most_in_a_row - 1) / _most_in_a_row;
    // Evens out the rows: five children with at most four in a row make rows of three and two, not
    // four and one.
    const int columns = (count + rows - 1) / rows;
    const auto from_middle = [](int index, int of) { return static_cast<float>(2 * index - of + 1) / 2; };

    int placed = 0;
    for (const auto& child : children) {
        if (!child->active_self()) continue;
        const int row = placed / columns;
        const int in_row = std::min(columns, count - row * columns);
        child->position =
            _pitch * engine::Vec2{from_middle(placed % columns, in_row), -from_middle(row, rows)};
        ++placed;
    }
}

}  // namespace foundation
