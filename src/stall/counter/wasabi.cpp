/*
 * Grates portions into boxes and sends them to the cutting board. Grating fills the first empty
 * box when the work bar is done, and a move takes from the first full one.
 */
#include "stall/counter/wasabi.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/save/save_data.h"
#include "stall/counter/work_bar.h"
#include "stall/counter/yatai_manager.h"

namespace stall {

namespace tween = engine::tween;

void Wasabi::start() {
    object().set_active(foundation::SaveData::Instance().Tu_Wasabi_Chk);
}

engine::Ref<engine::Object> Wasabi::first_box(bool full) const {
    for (const auto& portion : _wiring.wasabi_obj) {
        if (portion->active_self() == full) return portion;
    }
    return {};
}

void Wasabi::Wasabi_Make() {
    const auto portion = first_box(false);
    if (_bar_Tween.running() || !portion) return;
    engine::Object& root = *_wiring.wasabi;
    _wasabi_tween = tween::sequence(root, {tween::move_y(root, 0.35F, 0.1F), tween::move_y(root, 0.1F, 0.1F)})
                        .loops(engine::forever);
    // The box stays hidden, and so counts as empty, until the bar is done. The rubbing loops
    // forever and ends only when finish_grating kills it.
    _bar_Tween = run_work_bar(*_wiring.slider_Bar).on_complete([this, portion] { finish_grating(*portion); });
}

void Wasabi::finish_grating(engine::Object& portion) {
    _wiring.slider_Bar->object().hide();
    _wasabi_tween.kill();
    portion.show();
    poyon_start();
    counter().Wasabi_Get();
    foundation::play_se("Poyo");
}

void Wasabi::Wasabi_Move(bool accepted) {
    // _flying must keep naming the portion in the air, because move_ok hides that one.
    if (busy()) return;
    // Callers must make sure that a box is full, since the result is used at once.
    _flying = first_box(true);
    item_move(accepted, *_flying);
}

void Wasabi::move_ok() {
    // item_move has just put the portion back in its box, still shown, so hiding it is what uses
    // it up. A refused portion skips this and stays.
    _flying->hide();
    counter().Manaita_Wasabi_End();
}

}  // namespace stall
