#pragma once

#include <array>

#include "engine/draw/text.h"
#include "fishing/result/booking.h"
#include "fishing/sakana_tenmetu_color.h"
#include "foundation/lists/star_gloop.h"

namespace fishing {

/// The card's picture of the fish.
class Result_Sakana_Image : public Sakana_Tenmetu_Color {
public:
    void Syoki_Set(bool tenmetu) { tenmetu_set_Image(tenmetu); }
};

/// The result's card, which shows one fish with its level and its slices.
class Turi_Result_Gloop : public engine::Component {
public:
    struct Slot {
        engine::Ref<engine::Object> kirimi_obj;
        engine::Ref<engine::Image> kirimi_image;
        engine::Ref<engine::Text> text_kirimi;
    };
    struct Wiring {
        engine::Ref<engine::Object> turi_get_sakana;
        engine::Ref<engine::Text> text_label;
        engine::Ref<foundation::Star_Gloop> star_Gloop;
        engine::Ref<engine::Image> sakana_image;
        engine::Ref<Result_Sakana_Image> result_Sakana_Image;
        std::array<Slot, 2> slots;  ///< Side by side, about the card's middle.
        engine::Ref<engine::Object> label_bai;
        engine::Ref<engine::Text> text_bai;
    };
    explicit Turi_Result_Gloop(Wiring wiring);

    void Syoki_Set(const Booked& booked);
    void Hihyouji() { object().hide(); }

private:
    void show_slices(const Booked& booked);
    void announce(const Booked& booked);

    Wiring _wiring;
    float _slot_pitch;
};

}  // namespace fishing
