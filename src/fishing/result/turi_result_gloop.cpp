/*
 * Fills the result card for one booked fish at a time, reusing the same objects for the next.
 * Syoki_Set drives it: it pops the card, lays out the slices, swaps the picture, announces a new
 * fish or a risen level, and sets the stars and the flashing. Since nothing is rebuilt, each call
 * must also undo what the previous fish left behind.
 */
#include "fishing/result/turi_result_gloop.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"

namespace fishing {
namespace {

using namespace foundation;

constexpr auto level_up_color = engine::Color::bytes(0, 130, 250);
constexpr auto new_color = engine::Color::bytes(250, 25, 0);

}  // namespace

// The pitch is read from the moved-in wiring, which works because _wiring is declared before
// _slot_pitch and so is initialised first.
Turi_Result_Gloop::Turi_Result_Gloop(Wiring wiring)
    : _wiring(std::move(wiring)),
      _slot_pitch(_wiring.slots[1].kirimi_obj->position.x - _wiring.slots[0].kirimi_obj->position.x) {
    // The factor is the same for all fish, so the text is set once and later calls only show or
    // hide its badge.
    _wiring.text_bai->set_text(fmt::format("×{}", Game_Data::Tenmetu_Kirimi_Bai));
}

void Turi_Result_Gloop::Syoki_Set(const Booked& booked) {
    pop(*_wiring.turi_get_sakana);
    show_slices(booked);
    _wiring.sakana_image->sprite = fish_picture(booked.fish.sakana);
    _wiring.sakana_image->set_native_size();
    announce(booked);
    _wiring.star_Gloop->Syoki_Set(booked.lv, false);
    _wiring.result_Sakana_Image->Syoki_Set(booked.fish.tenmetu);
    _wiring.label_bai->set_active(booked.fish.tenmetu);
    if (booked.fish.tenmetu) Animation_Tween::Poyon_Start(*_wiring.label_bai, 1.4F, 1, 0.1F);
}

void Turi_Result_Gloop::show_slices(const Booked& booked) {
    const std::vector<int>& sushi = Game_Data::Sakana_Sushi_Get.at(booked.fish.sakana);
    // Two sushi give a middle of 0.5 and, at a pitch of 90, places at -45 and 45; a single one
    // lands at 0. With an empty list both slots are hidden and the value goes unused.
    const float middle = static_cast<float>(sushi.size() - 1) / 2;
    for (size_t i = 0; i < _wiring.slots.size(); ++i) {
        const Slot& slot = _wiring.slots[i];
        slot.kirimi_obj->set_active(i < sushi.size());
        if (i >= sushi.size()) continue;
        slot.kirimi_obj->position.x = (static_cast<float>(i) - middle) * _slot_pitch;
        slot.kirimi_image->sprite = slice_picture(sushi[i]);
        // This is the number before the bonus. The badge beside it shows the factor, and the
        // record receives the product.
        slot.text_kirimi->set_text(fmt::format("×{}", Game_Data::Sushi_Kirimi[sushi[i]][booked.lv]));
    }
}

void Turi_Result_Gloop::announce(const Booked& booked) {
    engine::Text& label = *_wiring.text_label;
    // A fish is never both new and risen, as count_fish reports one or the other. The flashing
    // fish's own sound is heard only when there is neither to announce.
    if (!booked.lv_up && !booked.new_chk) {
        play_se(booked.fish.tenmetu ? "Jan" : "Poyo");
        // The label is emptied so that the previous fish's words do not stay on the card.
        label.set_text("");
        return;
    }
    play_se(booked.lv_up ? "JyaJyan" : "Poyo");
    label.set_text(localized(booked.lv_up ? "LevelUp" : "New"));
    label.color = booked.lv_up ? level_up_color : new_color;
    pop(label.object());
}

}  // namespace fishing
