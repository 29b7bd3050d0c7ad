/*
 * Fills one slot from the guest's card and sends a tap on to the hint panel. Syoki_Set must run
 * before Btn_Hint, which uses the card and the sushi stored there.
 */
#include "stall/wanted/btn_sushi.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "stall/wanted/override_kyaku_sushi_list.h"
#include "stall/wanted/sushi_hinto.h"

namespace stall {

using namespace foundation;

Btn_Sushi::Btn_Sushi(Wiring wiring) : _wiring(std::move(wiring)) {}

void Btn_Sushi::Syoki_Set(int sushi, int lv, bool chk, Override_Kyaku_Sushi_List& over_list) {
    _sushi = sushi;
    _override_Kyaku_Sushi_List = over_list;
    _wiring.chkObj->hide();
    _wiring.sushiImage->sprite = _wiring.sushiImage_shadow->sprite = sushi_picture(sushi);
    _wiring.sushiImage->object().set_active(chk);
    _wiring.sushiImage_shadow->object().set_active(!chk);
    _wiring.btn_obj->set_active(!chk);
    _wiring.star_Gloop->object().set_active(chk);
    // A level of -1, which the card also tests for when it picks the portrait, gives 0 stars.
    _wiring.star_Gloop->Syoki_Set(std::max(lv, 0), false);
}

void Btn_Sushi::Btn_Hint() {
    play_se("Btn");
    _wiring.sushi_Hinto->Syoki_Set(_sushi, *_override_Kyaku_Sushi_List);
}

void Btn_Sushi::Menyu_Set(bool chk) {
    // Tints the picture alone; the silhouette keeps its colour.
    _wiring.sushiImage->color = chk ? engine::white : engine::Color::bytes(75, 75, 75);
}

}  // namespace stall
