#pragma once

#include <vector>

#include "stall/bills/geta_pre.h"
#include "stall/bills/money_pre.h"
#include "stall/counter/flying_tools.h"
#include "stall/counter/gomibako.h"
#include "stall/counter/nigiri.h"
#include "stall/counter/tea.h"
#include "stall/counter/wasabi.h"

namespace stall {

class Kyaku_Manager;
class Tyumon_Manager;

/// The counter: judges each tap, keeps count of what is left, and passes on what is served and paid.
class Yatai_Manager : public engine::Component {
public:
    struct Plate {
        engine::Ref<Neta_Pre> neta_pre;
        engine::Ref<engine::Object> tap_neta;
    };
    struct Seat {
        engine::Ref<Geta_Pre> geta_pre;
        engine::Ref<Money_Pre> money_Pre;
        engine::Ref<engine::Object> tap_money;
    };
    struct Wiring {
        engine::Ref<Tyumon_Manager> tyumon_Manager;
        engine::Ref<Kyaku_Manager> kyaku_Manager;
        engine::Ref<Error> error;
        engine::Ref<Ohitu> ohitu;
        engine::Ref<Wasabi> wasabi;
        engine::Ref<engine::Object> tap_wasabi_obj;
        engine::Ref<Nori> nori;
        engine::Ref<Yakan> yakan;
        engine::Ref<Otya> otya;
        engine::Ref<Otya_Move> otya_move;
        engine::Ref<Gomibako> gomibako;
        engine::Ref<Nigiri> nigiri;
        std::vector<Plate> plates;  ///< One for each sushi of today's menu.
        std::vector<Seat> seats;
    };
    explicit Yatai_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    // The player's taps. One that would be allowed, but finds its tool's item still in the air, changes
    // nothing.
    void Tap_Nigiri();
    void Tap_Wasabi();
    void Tap_Nori();
    void Tap_Neta_Serect(int plate);
    void Tap_Gomibako();
    void Tap_Yakan();
    /// Answers whether a bill lay there.
    bool Tap_Money(int hai);

    // Reports from the tools.
    void Manaita_Nigiri_End() { _wiring.nigiri->Nigiri_Set(); }
    void Manaita_Wasabi_End();
    void Manaita_Nori_End(Nori::Kind kind);
    void Neta_Set() { _wiring.nigiri->Neta_Set(); }
    void Wasabi_Get() { ++_wasabi_cnt; }
    void Gomibako_End() { _wiring.gomibako->Gomibako_End(); }
    void Otya_Get();
    void Otya_Move_Start() { _wiring.otya->Otya_Out(); }
    void Otya_Move_Return() { _wiring.otya->Otya_In(false); }

    // A sushi or a cup was dropped on a seat's board.
    void Geta_Sushi_Set(int hai);
    void Otya_Set(int hai);

    // A seat's board, from the order to the bill.
    void Geta_Set(int hai);
    void Geta_Collider(int hai) { board(hai).Collider_False(); }
    void Eat_End(int hai);
    void Geta_End(int hai);
    void Money_Set(int hai, int kingaku);

    /// Today's sushi of which pieces are left, and those of them that a special guest wants.
    static std::vector<int> Neta_List_All();
    static std::vector<int> Neta_List_SpGest(int kya);

private:
    static constexpr int _wasabi_max = 3;
    static constexpr int _otya_max = 3;

    void start() override;
    Piece& piece() const { return _wiring.nigiri->piece; }
    Geta_Pre& board(int hai) const { return *_wiring.seats.at(hai).geta_pre; }
    void refuse(Refusal refusal) const { _wiring.error->Syoki_Set(refusal); }
    void Neta_Chk() const;
    void set_cups(int count);

    Wiring _wiring;
    int _wasabi_cnt = _wasabi_max;
    int _otya_cnt = 0;
};

}  // namespace stall
