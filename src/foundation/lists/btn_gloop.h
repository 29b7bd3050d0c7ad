#pragma once

#include <functional>
#include <vector>

#include "engine/draw/graphic.h"
#include "foundation/lists/page_gloop.h"

namespace foundation {

/// A strip of picture buttons that scrolls sideways on a fixed pool; button n calls `Btn_Put(n)` of a list.
class Btn_Gloop : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Sprite> btn_Sprite;
        engine::Vec2 btn_size;
        /// Gives a new button its `Image` and its `Button`.
        std::function<void(engine::Object& button)> btn_Pre;
        engine::Ref<engine::ScrollView> btn_ScrollView;
        engine::Ref<engine::Object> btn_Scrollbar;
        engine::Ref<Page_Gloop> page_Gloop;
        int btn_Yohaku = 4;
        bool btn_Scroll_Active = true;
    };
    explicit Btn_Gloop(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Btn_Put(int nam) { _wiring.page_Gloop->Btn_Put(nam); }

private:
    void start() override;
    void fill_slots();
    float pitch() const { return _wiring.btn_size.x + static_cast<float>(_wiring.btn_Yohaku); }

    Wiring _wiring;
    std::vector<engine::Ref<engine::Object>> _btn;
};

}  // namespace foundation
