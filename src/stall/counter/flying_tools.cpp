/*
 * Starts the flights of rice, nori and topping slices and, through move_ok, tells the counter when
 * an accepted one has landed.
 */
#include "stall/counter/flying_tools.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "stall/counter/yatai_manager.h"

namespace stall {

using foundation::play_se;

void Ohitu::Manaita_Move(bool accepted) {
    item_move(accepted, *_nigiri_obj);
    play_se("Se_On_Neta");
}

void Ohitu::move_ok() {
    counter().Manaita_Nigiri_End();
}

void Nori::send(Kind kind, bool accepted) {
    // A request during a flight must not change _move_nori, which move_ok reads at the landing.
    if (busy()) return;
    _move_nori = kind;
    item_move(accepted, kind == Kind::gunkan ? *_gunkan_obj : *_obi_obj);
}

void Nori::move_ok() {
    counter().Manaita_Nori_End(_move_nori);
}

void Neta_Pre::Syoki_Neta_Set(int neta, int pieces) {
    _neta_nam = neta;
    _cnt_wari = pieces / 3;
    _kirimi_sprite->sprite = foundation::slice_picture(neta);
    Set_Neta_Cnt(pieces);
}

void Neta_Pre::Set_Neta_Cnt(int pieces) {
    // Starting from 10 pieces the third is 3, so 10 to 7 left give stage 0, 6 to 4 stage 1, and 3
    // or fewer stage 2.
    const int stage = pieces <= _cnt_wari ? 2 : pieces <= 2 * _cnt_wari ? 1 : 0;
    _sprite->sprite = engine::sprite(fmt::format("Sprite/Kirimi/{}_{}", _neta_nam, stage));
    _sprite->object().set_active(pieces > 0);
}

void Neta_Pre::move_ok() {
    counter().Neta_Set();
    play_se("Se_On_Neta");
}

}  // namespace stall
