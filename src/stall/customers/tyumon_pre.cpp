/*
 * Shows one seat's order and wears its patience down. Tyumon_Set lays out a batch and refills the
 * patience; update takes off the elapsed time while the manager lets patience run, and below zero
 * it tells the manager, which ends the visit and calls Tyumon_End in return. A complaint has its
 * own bubble, so it stays up after the order is hidden, until Serifu_End.
 */
#include "stall/customers/tyumon_pre.h"

#include "engine/time/clock.h"
#include "foundation/data/analytics.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "foundation/ui/kit.h"
#include "stall/counter/piece.h"
#include "stall/customers/satisfaction.h"
#include "stall/customers/tyumon_manager.h"

namespace stall {
namespace {

using namespace foundation;

constexpr float row_height = 29;
constexpr float margin = 6;

// Indexed by Complaint, so the order must follow the enum: too_slow is 3 and picks Sushi_Osoi.
constexpr std::array complaint_keys{"Sushi_Tigau", "Sushi_Wasabi_No", "Sushi_Wasabi_On", "Sushi_Osoi",
                                    "Sushi_Out"};

}  // namespace

void Tyumon_Pre::start() {
    Tyumon_End();
    Serifu_End();
}

void Tyumon_Pre::Tyumon_Set_Syokai(const Order& order, int kya) {
    // Set before show_satisfaction, which reads it; later batches leave it alone.
    _kya_hai = kya;
    show_satisfaction();
    Tyumon_Set(order);
}

void Tyumon_Pre::Tyumon_Set(const Order& order) {
    const int items = static_cast<int>(order.shown().size());
    // Runs over all the slots, not just the filled ones, so that icons and marks of a longer batch
    // before do not linger.
    for (int place = 0; place < tyumon_max; ++place) {
        engine::Image& icon = *_wiring.slots.at(place).tyumon_image;
        icon.object().set_active(place < items);
        mark(place, nullptr);
        if (place >= items) continue;
        const int item = order.shown()[place];
        icon.sprite = item == otya_nam ? tea_sprite() : sushi_picture(item);
    }
    _wiring.wasabi_Obj->set_active(order.wasabi());
    lay_out(items);

    // Patience grows with the batch: if tyu_bar were 10 and tyu_moto 5, three items would start at
    // 35.
    _tyu_bar_cnt = _tyu_bar_max = Game_Data::tyu_bar * static_cast<float>(items) + Game_Data::tyu_moto;
    _tyu_move = true;
    _wiring.slider_Bar->Syoki_Set(_tyu_bar_max);
    show_patience();

    _wiring.tyumon_obj->show();
    _tweener.kill();
    _tweener = pop(*_wiring.tyumon_obj);
}

void Tyumon_Pre::lay_out(int items) const {
    // Heights count from the lower edge: three items give 3 * 29 + 12 = 99, a bar of 85, and icons
    // at 78.5, 49.5 and 20.5.
    const float height = row_height * static_cast<float>(items) + 2 * margin;
    engine::Object& bar = _wiring.slider_Bar->object();
    _wiring.haikei_rect->size.y = height;
    bar.size.y = height - 2 * margin - 2;
    _wiring.haikei_rect->position.y = bar.position.y = height / 2;
    // In the corner, not above it, so that a full bubble stays clear of the top bar.
    _wiring.wasabi_Obj->position.y = height - _wiring.wasabi_Obj->size.y / 2;
    for (int place = 0; place < items; ++place) {
        _wiring.slots.at(place).tyumon_image->object().position.y =
            height - margin - row_height * (static_cast<float>(place) + 0.5F);
    }
}

void Tyumon_Pre::mark(int place, const engine::Sprite& sprite) const {
    const Slot& slot = _wiring.slots.at(place);
    slot.tyumon_chk_image->sprite = sprite;
    // What is done fades, so that what is still wanted stands out.
    slot.tyumon_image->color.a = sprite ? 0.4F : 1;
}

void Tyumon_Pre::update() {
    if (!_tyu_move || !_wiring.tyumon_Manager->patience_runs()) return;
    _tyu_bar_cnt -= engine::delta_time();
    show_patience();
    // Does not repeat in the next frame, because the call comes back through Tyumon_End, which
    // clears _tyu_move.
    if (_tyu_bar_cnt < 0) _wiring.tyumon_Manager->out_of_patience(_wiring.hai);
}

void Tyumon_Pre::show_patience() const {
    const float share = _tyu_bar_cnt / _tyu_bar_max;
    _wiring.slider_Bar->Set_Cnt(_tyu_bar_cnt);
    // With a maximum of 40, more than 20 is green, more than 10 is gold, and exactly 10 is already
    // red.
    _wiring.bar_fill->color = share > 0.5F ? kit::green : share > 0.25F ? kit::gold : kit::red;
}

void Tyumon_Pre::Tyumon_Ok(int place) {
    mark(place, _wiring.chk_ok);
    // Capped at the full bar: with a maximum of 40, 38 plus 5 gives 40.
    _tyu_bar_cnt = std::min(_tyu_bar_cnt + Game_Data::tyu_plus, _tyu_bar_max);
}

void Tyumon_Pre::satisfaction_grew() const {
    show_satisfaction();
    pop(_wiring.spGest_slider_Bar->object());
}

void Tyumon_Pre::show_satisfaction() const {
    const SaveData& record = SaveData::Instance();
    Slider_Bar& bar = *_wiring.spGest_slider_Bar;
    // The sign is tested first, because the -1 of an ordinary customer is no index into the
    // record.
    const bool can_grow = _kya_hai >= 0 && record.Gest_Lv.at(_kya_hai) < Game_Data::top_level;
    bar.object().set_active(can_grow);
    if (!can_grow) return;
    bar.Syoki_Set(static_cast<float>(satisfaction_needed(record, _kya_hai)));
    bar.Set_Cnt(static_cast<float>(record.Gest_Bar.at(_kya_hai)));
}

void Tyumon_Pre::Tyumon_End() {
    _tyu_move = false;
    _wiring.tyumon_obj->hide();
    _wiring.spGest_slider_Bar->object().hide();
}

void Tyumon_Pre::Serifu_Set(Complaint complaint) {
    _wiring.text->set_text(localized(complaint_keys.at(static_cast<size_t>(complaint))));
    _wiring.hukidashiobj->show();
}

}  // namespace stall
