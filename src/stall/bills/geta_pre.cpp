/*
 * Keeps up to two served sushi on a seat's board, each with its own clock, and reports to the
 * Yatai_Manager when the last is eaten.
 */
#include "stall/bills/geta_pre.h"

#include "engine/time/clock.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "stall/counter/yatai_manager.h"

namespace stall {

void Geta_Pre::Geta_Set() {
    slot(0) = slot(1) = nullptr;
    Otya_Set(false);
    _wiring.boxArea->enabled = true;
    object().show();
}

void Geta_Pre::Sushi_Set(int nam) {
    // Slot 0 if it is free, then slot 1. With both taken, times of 3 and 1 replace slot 0; equal
    // times replace slot 1.
    const bool first = !slot(0) || (slot(1) && _time_cnt[0] > _time_cnt[1]);
    const size_t index = first ? 0 : 1;
    slot(index) = foundation::sushi_picture(nam);
    _time_cnt.at(index) = 0;
}

void Geta_Pre::update() {
    for (size_t index = 0; index < _time_cnt.size(); ++index) {
        if (!slot(index)) continue;
        _time_cnt[index] += engine::delta_time();
        if (_time_cnt[index] <= foundation::Game_Data::geta_time_max) continue;
        slot(index) = nullptr;
        // Reached just after a slot was emptied, so a board that stays empty does not report
        // again.
        if (!slot(0) && !slot(1)) _wiring.yatai_Manager->Eat_End(_wiring.hai);
    }
}

}  // namespace stall
