/*
 * Keeps one sushi in two copies and hands it to a seat or the bin. `piece` holds what has been
 * asked for, while _landed catches up as flights arrive and is what redraw() shows. A landing
 * whose part `piece` no longer has is ignored. Message_Drop looks for the bin, and the later
 * Message_Up for a board.
 */
#include "stall/counter/nigiri.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/ui/animation_tween.h"
#include "stall/counter/yatai_manager.h"

namespace stall {

using namespace foundation;
namespace log = engine::log;

Nigiri::Nigiri(Wiring wiring) : _wiring(std::move(wiring)) {
    on(Drag_Move::Message_Drop, &Nigiri::Message_Drop);
    on(Drag_Move::Message_Up, &Nigiri::Message_Up);
}

void Nigiri::Nigiri_Set() {
    // The sushi can be dragged from the moment its rice has landed, not from the tap.
    if (land(&Piece::nigiri)) _wiring.drag_move->Set_Move_Chk(true);
}

void Nigiri::Gunkan_Set() {
    if (land(&Piece::gunkan)) play_se("Se_On_Nori");
}

void Nigiri::Obi_Set() {
    if (land(&Piece::obi)) play_se("Se_On_Nori");
}

void Nigiri::Neta_Set() {
    if (!piece.topped() || _landed.topped()) return;
    _landed.neta = piece.neta;
    show_landing();
}

bool Nigiri::land(bool Piece::*part) {
    if (!(piece.*part)) return false;
    _landed.*part = true;
    show_landing();
    return true;
}

void Nigiri::show_landing() {
    // The sushi before this one makes way, should it still be falling.
    _to_bin.complete();
    redraw();
    _tweener.kill();
    _tweener = pop(object());
}

void Nigiri::redraw() const {
    _wiring.sushi_sprite->sprite = engine::sprite("Sprite/Sushi", picture_of(_landed));
    _wiring.sushi_sprite->object().set_active(_landed.nigiri);
    _wiring.wasabi_obj->set_active(_landed.nigiri && _landed.wasabi);
}

void Nigiri::Message_Drop() {
    log::info("マウス離した");
    if (!_wiring.drag_move->over_bin()) return;
    log::info("ゴミ箱へ捨てる");
    _wiring.yatai_Manager->Tap_Gomibako();
}

void Nigiri::Message_Up() {
    if (!piece.topped()) return refuse(Refusal::no_topping);
    const auto seat = _wiring.drag_move->seat_beneath();
    if (!seat) return _wiring.drag_move->Return_Move();
    // Checked after the seat, so a sushi let go away from the boards glides home without this
    // caption.
    if (!piece.obi && contains(Game_Data::Sushi_Obi, piece.neta)) return refuse(Refusal::no_band);
    // Must come before forget_piece(), so that `piece` still holds the sushi during this call.
    _wiring.yatai_Manager->Geta_Sushi_Set(*seat);
    forget_piece();
    sushi_syoki();
}

void Nigiri::refuse(Refusal refusal) const {
    _wiring.drag_move->Return_Move();
    _wiring.error->Syoki_Set(refusal);
}

void Nigiri::Nigiri_Gomibako_Start() {
    // Must come before the glide, because Set_Move_Chk(false) kills the running tween. That also
    // cancels the Message_Up of the drop that led here. The picture stays as it was until the fall
    // ends.
    forget_piece();
    _to_bin = _wiring.drag_move->glide_to(_wiring.gomibako_target->world_position()).on_complete([this] {
        _wiring.yatai_Manager->Gomibako_End();
        sushi_syoki();
    });
}

void Nigiri::forget_piece() {
    piece = _landed = {};
    _wiring.drag_move->Set_Move_Chk(false);
}

void Nigiri::sushi_syoki() {
    log::info("ネタ初期化　開始");
    // After a fall cut short by a new landing, _landed already holds the new part, so this draws
    // the new sushi and not an empty board.
    redraw();
    _wiring.drag_move->Return_Target();
    log::info("ネタ初期化　終了");
}

}  // namespace stall
