/*
 * Turns the player's taps on the tools into a refusal, a tool's move or, while the tool is busy,
 * nothing. An accepted rice, wasabi, nori or topping tap marks the piece at once, while its item
 * is still on the way; the end report then lays it on the board. Stock is booked at different
 * moments: a plate's piece at the tap, a portion of wasabi when it lands, a cup of tea when it is
 * served. Serving and throwing away both lead to the sold-out check.
 */
#include "stall/counter/yatai_manager.h"

#include <fmt/format.h>

#include "foundation/data/game_data.h"
#include "foundation/flow/lesson.h"
#include "foundation/save/save_data.h"
#include "stall/customers/kyaku_manager.h"
#include "stall/customers/tyumon_manager.h"
#include "stall/menu/menu_rules.h"

namespace stall {
namespace {

using namespace foundation;
namespace log = engine::log;

// The reference leads into the day's state, so a caller's decrement is kept there. The index is
// the plate's place on the menu, not a sushi id.
int& pieces_left(int plate) {
    return Game_Data::state().Neta_Menyu_Cnt.at(plate);
}

void take_slices(int neta) {
    SaveData& record = SaveData::Instance();
    const int slices = slices_per_piece(record, neta);
    int& stock = record.Kirimi_Cnt.at(neta);
    // A shortage is logged but does not stop the deduction: with 2 slices left and 3 to a piece,
    // the log shows -1.
    if (stock < slices) log::info(fmt::format("■バグ回避：寿司ネタ個数{}", stock - slices));
    add_to(stock, -slices);
}

void tutorial_chk() {
    if (SaveData::Instance().Tutorial_Nam != lesson::first_day) return;
    lesson::call(lesson::served);
}

}  // namespace

void Yatai_Manager::start() {
    // Menu and plates share one index, so there must be at least as many plates as menu entries,
    // or at() throws.
    const std::vector<int>& menu = Game_Data::state().Neta_Menyu;
    for (int plate = 0; plate < std::ssize(menu); ++plate)
        _wiring.plates.at(plate).neta_pre->Syoki_Neta_Set(menu[plate], pieces_left(plate));
    _wiring.tap_wasabi_obj->set_active(SaveData::Instance().Tu_Wasabi_Chk);
}

// The flag is set at the tap rather than on landing, so a second tap during the flight is refused
// as rice_formed.
void Yatai_Manager::Tap_Nigiri() {
    if (piece().nigiri) {
        refuse(Refusal::rice_formed);
        _wiring.ohitu->Manaita_Move(false);
    } else if (!_wiring.ohitu->busy()) {
        _wiring.ohitu->Manaita_Move(true);
        piece().nigiri = true;
    }
}

// Laying is tried first, then grating, then refusal. With 2 portions and a topped piece a tap
// grates a third; with 3 it is refused as wasabi_too_late, or as wasabi_ready if there is no rice.
void Yatai_Manager::Tap_Wasabi() {
    Wasabi& grater = *_wiring.wasabi;
    if (_wasabi_cnt > 0 && piece().nigiri && !piece().topped() && !piece().wasabi) {
        if (grater.busy()) return;
        grater.Wasabi_Move(true);
        piece().wasabi = true;
    } else if (_wasabi_cnt < _wasabi_max) {
        grater.Wasabi_Make();
    } else if (piece().nigiri) {
        refuse(piece().topped() ? Refusal::wasabi_too_late : Refusal::wasabi_on);
    } else {
        refuse(Refusal::wasabi_ready);
        grater.Wasabi_Move(false);
    }
}

void Yatai_Manager::Tap_Nori() {
    Nori& box = *_wiring.nori;
    const auto refusal = refuse_nori(piece());
    if (refusal) refuse(*refusal);
    if (box.busy() || refusal == Refusal::band_on) return;
    const bool accepted = !refusal;
    piece().topped() ? box.Obi_Move(accepted) : box.Gunkan_Move(accepted);
    if (accepted) (piece().topped() ? piece().obi : piece().gunkan) = true;
}

void Yatai_Manager::Tap_Neta_Serect(int plate) {
    Neta_Pre& dish = *_wiring.plates.at(plate).neta_pre;
    const int neta = Game_Data::state().Neta_Menyu.at(plate);
    if (const auto refusal = refuse_topping(piece(), neta)) {
        refuse(*refusal);
        dish.Kirimi_Move(false);
    } else if (!dish.busy()) {
        dish.Kirimi_Move(true);
        piece().neta = neta;
        piece().tap_nam = plate;
        // The piece is paid for as it leaves the plate, so that a sushi served or thrown away before its
        // slice lands still counts, and the plate never offers a piece more than the stock holds.
        take_slices(neta);
        // Counted after this piece: taking the last one turns 1 into 0 and switches off the
        // plate's tap area.
        const int left = --pieces_left(plate);
        _wiring.plates.at(plate).tap_neta->set_active(left > 0);
        dish.Set_Neta_Cnt(left);
    }
}

void Yatai_Manager::Tap_Gomibako() {
    Neta_Chk();
    _wiring.nigiri->Nigiri_Gomibako_Start();
    _wiring.gomibako->Gomibako_Start();
}

void Yatai_Manager::Tap_Yakan() {
    if (_otya_cnt >= _otya_max) return refuse(Refusal::tray_full);
    _wiring.yakan->Otya_Make();
}

bool Yatai_Manager::Tap_Money(int hai) {
    const Seat& seat = _wiring.seats.at(hai);
    // The active tap area stands for the unpaid bill. It is hidden before the seat is released, so
    // a second tap answers false and cannot free the seat twice.
    if (!seat.tap_money->active_self()) return false;
    play_se("coin_get");
    seat.tap_money->hide();
    seat.money_Pre->Money_Get();
    _wiring.kyaku_Manager->Seki_out_end(hai);
    return true;
}

void Yatai_Manager::Manaita_Wasabi_End() {
    --_wasabi_cnt;
    _wiring.nigiri->Wasabi_Set();
    play_se("Se_On_Wasabi");
}

void Yatai_Manager::Manaita_Nori_End(Nori::Kind kind) {
    kind == Nori::Kind::gunkan ? _wiring.nigiri->Gunkan_Set() : _wiring.nigiri->Obi_Set();
}

// A plate can reach 0 while its last piece still lies on the board. The orders hear of it only
// when that piece is served or thrown away, since until then it can still fill one.
void Yatai_Manager::Neta_Chk() const {
    if (piece().topped() && pieces_left(piece().tap_nam) <= 0)
        _wiring.tyumon_Manager->Tyumon_Urikire_Chk(piece().neta);
}

void Yatai_Manager::Otya_Get() {
    set_cups(_otya_cnt + 1);
    _wiring.otya->Otya_In(true);
}

void Yatai_Manager::set_cups(int count) {
    _otya_cnt = std::clamp(count, 0, _otya_max);
    _otya_cnt > 0 ? _wiring.otya_move->Otya_On() : _wiring.otya_move->Otya_Off();
}

void Yatai_Manager::Geta_Sushi_Set(int hai) {
    log::info("ネタが届く");
    board(hai).Sushi_Set(piece().neta);
    // The order receives the sushi before the sold-out check, so the last piece is delivered
    // before its kind is reported gone.
    _wiring.tyumon_Manager->Sushi_Set(hai, piece().neta, piece().wasabi);
    Neta_Chk();
    tutorial_chk();
    play_se("Se_On_Ita");
}

void Yatai_Manager::Otya_Set(int hai) {
    set_cups(_otya_cnt - 1);
    _wiring.tyumon_Manager->Otya_Set(hai);
    board(hai).Otya_Set(true);
    tutorial_chk();
    play_se("Se_On_Ita");
}

void Yatai_Manager::Geta_Set(int hai) {
    log::info("席に座る");
    board(hai).Geta_Set();
}

void Yatai_Manager::Eat_End(int hai) {
    _wiring.kyaku_Manager->Anime_Taiki(hai);
}

void Yatai_Manager::Geta_End(int hai) {
    board(hai).Geta_End();
    // With a bill the seat stays taken until Tap_Money; without one it is freed after 2 real
    // seconds.
    if (_wiring.tyumon_Manager->Kaikei_Start(hai)) {
        _wiring.seats.at(hai).tap_money->show();
    } else {
        after_real(2, [this, hai] { _wiring.kyaku_Manager->Seki_out_end(hai); });
    }
}

void Yatai_Manager::Money_Set(int hai, int kingaku) {
    _wiring.seats.at(hai).money_Pre->Money_Set(kingaku);
    _wiring.tyumon_Manager->Total_Money(kingaku);
}

std::vector<int> Yatai_Manager::Neta_List_All() {
    const std::vector<int>& menu = Game_Data::state().Neta_Menyu;
    std::vector<int> left;
    for (int plate = 0; plate < std::ssize(menu); ++plate) {
        if (pieces_left(plate) > 0) left.push_back(menu[plate]);
    }
    return left;
}

std::vector<int> Yatai_Manager::Neta_List_SpGest(int kya) {
    std::vector<int> wanted = Neta_List_All();
    // The guest number must have an entry in SP_Gest_Sushi; the -1 of an ordinary customer has
    // none.
    std::erase_if(wanted, [kya](int neta) { return !contains(Game_Data::SP_Gest_Sushi.at(kya), neta); });
    return wanted;
}

}  // namespace stall
