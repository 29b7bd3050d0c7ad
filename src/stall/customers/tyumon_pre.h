#pragma once

#include <array>

#include "engine/draw/text.h"
#include "foundation/ui/slider_bar.h"
#include "stall/customers/order.h"

namespace stall {

class Tyumon_Manager;

enum class Complaint { wrong_item, unwanted_wasabi, missing_wasabi, too_slow, sold_out };

/// A seat's order bubble: the items, the wasabi wish, the patience bar, a complaint, and a special guest's
/// satisfaction.
class Tyumon_Pre : public engine::Component {
public:
    struct Slot {
        engine::Ref<engine::Image> tyumon_image;
        engine::Ref<engine::Image> tyumon_chk_image;
    };
    struct Wiring {
        engine::Ref<Tyumon_Manager> tyumon_Manager;
        int hai = 0;
        engine::Ref<engine::Object> tyumon_obj;  ///< Its origin is the middle of the bubble's lower edge.
        engine::Ref<engine::Object> haikei_rect;
        std::array<Slot, tyumon_max> slots;
        engine::Sprite chk_ok;
        engine::Sprite chk_urikire;
        engine::Ref<engine::Object> wasabi_Obj;
        engine::Ref<foundation::Slider_Bar> slider_Bar;
        engine::Ref<engine::Graphic> bar_fill;
        engine::Ref<engine::Object> hukidashiobj;
        engine::Ref<engine::Text> text;
        engine::Ref<foundation::Slider_Bar> spGest_slider_Bar;
    };
    explicit Tyumon_Pre(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The first batch of a special guest or, with -1, of an ordinary customer.
    void Tyumon_Set_Syokai(const Order& order, int kya);
    /// Shows the order's batch, with full patience.
    void Tyumon_Set(const Order& order);
    /// The item at the place was served.
    void Tyumon_Ok(int place);
    /// The guest's satisfaction has grown.
    void satisfaction_grew() const;
    void Tyumon_Urikire(int place) { mark(place, _wiring.chk_urikire); }
    void Tyumon_End();

    void Serifu_Set(Complaint complaint);
    void Serifu_End() { _wiring.hukidashiobj->hide(); }

private:
    void start() override;
    void update() override;
    void lay_out(int items) const;
    void mark(int place, const engine::Sprite& sprite) const;
    void show_patience() const;
    void show_satisfaction() const;

    Wiring _wiring;
    engine::Tween _tweener;
    int _kya_hai = -1;
    bool _tyu_move = false;
    float _tyu_bar_max = 0;
    float _tyu_bar_cnt = 0;
};

}  // namespace stall
