/*
 * Shows a long row of buttons with only as many objects as can be in view. `start` builds the pool
 * and hooks the scrolling; `fill_slots` then gives each object the place, sprite and click number
 * of the button it stands for.
 */
#include "foundation/lists/btn_gloop.h"

#include "engine/ui/button.h"

namespace foundation {

void Btn_Gloop::start() {
    engine::ScrollView& view = *_wiring.btn_ScrollView;
    const int buttons = static_cast<int>(_wiring.btn_Sprite.size());
    // With a pitch of 100, a view of 350 and 10 buttons, 3 fit whole and the pool is 4 + 1 = 5.
    const int fitting = static_cast<int>(view.view_length() / pitch());
    const bool scrolls = fitting < buttons;
    // A view that is not a whole number of buttons wide can show a part of one at each end.
    const int pool = std::min(buttons, static_cast<int>(std::ceil(view.view_length() / pitch())) + 1);
    for (int slot = 0; slot < pool; ++slot) {
        _wiring.btn_Pre(*_btn.emplace_back(
            view.content().add_child("BTN_" + std::to_string(slot), {}, _wiring.btn_size)));
    }
    _wiring.btn_Scrollbar->set_active(_wiring.btn_Scroll_Active && scrolls);
    view.set_content_length(static_cast<float>(buttons) * pitch() - static_cast<float>(_wiring.btn_Yohaku));
    view.on_scroll = engine::call(*this, &Btn_Gloop::fill_slots);
    fill_slots();
}

void Btn_Gloop::fill_slots() {
    const int pool = static_cast<int>(_btn.size());
    // The upper bound keeps the last slot on the last sprite: 10 buttons and a pool of 5 stop at
    // 5.
    const int leftmost = std::clamp(static_cast<int>(_wiring.btn_ScrollView->offset() / pitch()), 0,
                                    static_cast<int>(_wiring.btn_Sprite.size()) - pool);
    // At an offset of 250 the buttons 2 to 6 are shown, and button 5 takes slot 0.
    for (int nam = leftmost; nam < leftmost + pool; ++nam) {
        engine::Object& button = *_btn[nam % pool];
        button.position.x = static_cast<float>(nam) * pitch() + _wiring.btn_size.x / 2;
        button.get<engine::Image>()->sprite = _wiring.btn_Sprite[nam];
        button.get<engine::Button>()->on_click = engine::call(*this, &Btn_Gloop::Btn_Put, nam);
    }
}

}  // namespace foundation
