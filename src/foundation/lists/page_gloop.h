#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace foundation {

/// A scrolling grid of items, shown by a fixed pool of cells whose rows form a ring. A cell is named "Page_"
/// and its pool index, and is told its item by the message `Message_Syoki_Set`.
class Page_Gloop : public engine::Component {
public:
    /// What a cell declares, to be told its item.
    static constexpr engine::Message Message_Syoki_Set{"Message_Syoki_Set"};

    struct Grid {
        engine::Ref<engine::ScrollView> page_ScrollView;
        engine::Ref<engine::Object> page_Scrollbar;
        engine::Vec2 cell_size;
        /// Fills a new cell, whose origin is its centre and whose size is already set.
        std::function<void(engine::Object& cell)> page_Pre;
        int page_Height_Yohaku = 5;  ///< The gap between rows.
        bool page_Scroll_Active = true;
    };
    explicit Page_Gloop(Grid grid) : _grid(std::move(grid)) {}

    /// Builds the pool on the first call. A list overrides it, calls this, and then `reset_Set`.
    virtual void Btn_Put(int nam);
    void Start_Set();
    /// Shows the items from the top.
    void reset_Set(std::vector<int> myList);

    /// The pool, in pool order; cells beyond the end of the list are hidden.
    const std::vector<engine::Ref<engine::Object>>& cells() const { return _page; }

private:
    void page_Nakami(int objNam, int nam);
    void reuseCells();
    void show_row(int row);
    float row_pitch() const { return _grid.cell_size.y + static_cast<float>(_grid.page_Height_Yohaku); }

    Grid _grid;
    std::vector<engine::Ref<engine::Object>> _page;
    std::vector<int> _page_myList;
    int _width_cnt = 1;
    int _height_cnt = 0;
    int _mae_smallCnt = 0;  ///< The list row at the top of the ring.
};

/// 0, 1, … up to but not including `count`.
std::vector<int> first_numbers(size_t count);

}  // namespace foundation
