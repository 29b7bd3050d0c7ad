#pragma once

#include "engine/draw/graphic.h"
#include "stall/counter/drag_move.h"
#include "stall/counter/error.h"
#include "stall/counter/piece.h"

namespace stall {

class Yatai_Manager;

/// The sushi on the cutting board, which the player builds and then drags to a board or into the bin.
class Nigiri : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Yatai_Manager> yatai_Manager;
        engine::Ref<Error> error;
        engine::Ref<Drag_Move> drag_move;
        engine::Ref<engine::SpriteRenderer> sushi_sprite;
        engine::Ref<engine::Object> wasabi_obj;  ///< Tells of the wasabi even when a topping covers it.
        engine::Ref<engine::Object> gomibako_target;
    };
    explicit Nigiri(Wiring wiring);

    /// Set at the tap that starts a flight. The picture follows when the flight lands.
    Piece piece;

    // Landings, in any order. What lands after its sushi has gone changes nothing.
    void Nigiri_Set();
    void Wasabi_Set() { land(&Piece::wasabi); }
    void Gunkan_Set();
    void Obi_Set();
    /// The slice lands, if the sushi is still waiting for it.
    void Neta_Set();

    /// The cutting board is free for the next sushi at once.
    void Nigiri_Gomibako_Start();

private:
    void start() override { redraw(); }
    void Message_Drop();
    void Message_Up();
    void refuse(Refusal refusal) const;
    bool land(bool Piece::*part);
    void show_landing();
    void redraw() const;
    void forget_piece();
    void sushi_syoki();

    Wiring _wiring;
    Piece _landed;
    engine::Tween _tweener;
    engine::Tween _to_bin;
};

}  // namespace stall
