/*
 * Carries each seat's visit from the order to the bill. Tyumon_Start draws an order and hands its
 * first batch to the seat's bubble; what is served is ticked off and charged, and a finished batch
 * leads to the next one or to kyaku_end. Mistakes, lost patience and a sold-out menu end there
 * too. The bill outlives the order in the seat's Visit until Kaikei_Start takes it.
 */
#include "stall/customers/tyumon_manager.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/analytics.h"
#include "foundation/language/localized.h"
#include "stall/counter/yatai_manager.h"
#include "stall/customers/kyaku_manager.h"
#include "stall/customers/satisfaction.h"
#include "stall/customers/sp_gest_manager.h"
#include "stall/day/sushi_manager.h"
#include "stall/sky/sora_gradation.h"

namespace stall {

using namespace foundation;
namespace log = engine::log;

void Tyumon_Manager::start() {
    _message_Manager = engine::find_by_tag<Message_Manager>(Message_Manager::tag);
    _wiring.ui_money->Syoki_Set(0);
}

void Tyumon_Manager::Tyumon_Start(int hai, int kya) {
    const bool guest = kya >= 0;
    std::vector<int> on_offer = guest ? Yatai_Manager::Neta_List_SpGest(kya) : Yatai_Manager::Neta_List_All();
    if (guest) {
        log::info(fmt::format("◎Spゲスト注文可能：{}", on_offer.size()));
        // Runs before draw_order, so that a guest met for the first time already has level 0 in
        // the record that the order is drawn from.
        meet_guest(kya);
    } else if (on_offer.empty()) {
        log::info("失敗：売り切れ！");
        _wiring.sushi_Manager->Set_game_end_chk(true);
        bubble(hai).Serifu_Set(Complaint::sold_out);
        return kyaku_end(hai);
    }
    _visits.at(hai).kya = kya;
    Order& order = _visits.at(hai).order = draw_order(std::move(on_offer), kya, SaveData::Instance());
    order.show_next_batch();
    bubble(hai).Tyumon_Set_Syokai(order, kya);
    _wiring.yatai_Manager->Geta_Set(hai);
}

void Tyumon_Manager::meet_guest(int kya) const {
    SaveData& record = SaveData::Instance();
    // A negative level means not met yet; raising it to 0 keeps the banner away at later visits.
    if (record.Gest_Lv.at(kya) >= 0) return;
    log::info("ゲスト初めての出現");
    record.Gest_Lv.at(kya) = 0;
    record.Gest_Sushi.at(kya) = true;
    record.Gest_New.at(kya) = true;
    _wiring.spGest_Manager->Syoki_Set(kya);
}

void Tyumon_Manager::Sushi_Set(int hai, int neta, bool wasabi) {
    // Wasabi is judged before the item, so a wrong sushi with the wrong wasabi draws the wasabi
    // complaint. Tea goes straight to tyumon_chk and skips this.
    if (wasabi == _visits.at(hai).order.wasabi()) return tyumon_chk(hai, neta);
    tyumon_ng(hai, wasabi ? Complaint::unwanted_wasabi : Complaint::missing_wasabi);
}

void Tyumon_Manager::tyumon_chk(int hai, int neta) {
    Visit& visit = _visits.at(hai);
    const auto place = visit.order.tick_off(neta);
    if (!place) {
        log::info(fmt::format("失敗：頼んだものと違う！{}", neta));
        return tyumon_ng(hai, Complaint::wrong_item);
    }
    visit.kaikei += price_of(neta, SaveData::Instance());
    log::info(fmt::format("注文成功{}会計＋：{}", hai, visit.kaikei));
    bubble(hai).Tyumon_Ok(*place);
    // Has to precede tyumon_next: should that end the visit, the bubble hides the satisfaction
    // bar, and a later satisfaction_grew could show it again.
    if (visit.kya >= 0 && neta != otya_nam) spGest_manzokudo(hai, neta);
    tyumon_next(hai);
    _wiring.kyaku_Manager->Anime_Eat(hai, neta);
}

void Tyumon_Manager::spGest_manzokudo(int hai, int sushi) {
    SaveData& record = SaveData::Instance();
    const int kya = _visits.at(hai).kya;
    // Read before satisfy_guest is given the record; a level-up then reports this count plus one,
    // so 4 is reported as 5.
    const int before = record.Gest_Bar.at(kya);
    const Satisfaction outcome = satisfy_guest(record, kya, sushi);
    if (outcome == Satisfaction::unmoved) return;
    if (outcome == Satisfaction::levelled_up) {
        int full_count = before;
        add_to(full_count, 1);
        report({"Sp_Gest", localized("SP_Name_", kya), full_count});
        SpGest_Lv_Up(hai);
    }
    bubble(hai).satisfaction_grew();
}

void Tyumon_Manager::Tyumon_Urikire_Chk(int neta) {
    for (int hai = 0; hai < std::ssize(_visits); ++hai) {
        Order& order = _visits[hai].order;
        if (const auto place = order.tick_off(neta)) {
            bubble(hai).Tyumon_Urikire(*place);
            // May book a batch that withdraw then empties; Tyumon_Set looks again when the second
            // is up and ends the visit. A struck item adds nothing to the bill.
            tyumon_next(hai);
        }
        if (order.withdraw(neta)) log::info("注文Allのネタ消した");
    }
}

void Tyumon_Manager::tyumon_next(int hai) {
    Visit& visit = _visits.at(hai);
    if (!visit.order.batch_done()) return;
    if (!visit.order.more_to_show()) return kyaku_end(hai);
    // Patience goes on running during this second, so the visit can end first; the tween is kept
    // in the visit for kyaku_end to kill.
    visit.next_batch = after_real(1, [this, hai] { Tyumon_Set(hai); });
}

void Tyumon_Manager::Tyumon_Set(int hai) {
    Order& order = _visits.at(hai).order;
    // The rest may have sold out since the last batch.
    if (!order.more_to_show()) return kyaku_end(hai);
    order.show_next_batch();
    bubble(hai).Tyumon_Set(order);
    log::info("ゲスト注文の終わり");
}

bool Tyumon_Manager::patience_runs() const {
    // The exit question, or the notice that a save failed: whatever window takes the pointer.
    const bool covered = _message_Manager && _message_Manager->Get_mesageScript().showing();
    return _patience_holds == 0 && !covered && SaveData::Instance().Tu_Time_Chk;
}

void Tyumon_Manager::out_of_patience(int hai) {
    log::info("失敗：おそい！");
    tyumon_ng(hai, Complaint::too_slow);
}

void Tyumon_Manager::tyumon_ng(int hai, Complaint complaint) {
    bubble(hai).Serifu_Set(complaint);
    _wiring.kyaku_Manager->Anime_Okoru(hai);
    kyaku_end(hai);
    play_se("Sushi_Ng");
}

void Tyumon_Manager::kyaku_end(int hai) {
    // Nothing is left that could end this visit again: no order, no batch to come, no drop and no patience.
    Visit& visit = _visits.at(hai);
    // The bill is left alone, so a customer who leaves in anger still pays for what was served
    // correctly.
    visit.order = {};
    visit.next_batch.kill();
    _wiring.yatai_Manager->Geta_Collider(hai);
    bubble(hai).Tyumon_End();

    _wiring.kyaku_Manager->Kyaku_Out(hai);
    _wiring.kyaku_Manager->Anime_Taiki(hai);
}

bool Tyumon_Manager::Kaikei_Start(int hai) {
    // Counts down before looking at the bill, so a customer with nothing to pay counts too. With
    // five customers, the fourth call leaves 1 and starts the evening.
    if (--_kyaku_cnt == 1) _wiring.sora_Gradation->Sora_change_start(Hour::evening);
    // The only reset of the sum: without it the seat's next customer would inherit the bill.
    const int bill = std::exchange(_visits.at(hai).kaikei, 0);
    if (bill > 0) _wiring.yatai_Manager->Money_Set(hai, bill);
    return bill > 0;
}

void Tyumon_Manager::Sora_Zangyou() {
    _wiring.sora_Gradation->Sora_change_start(Hour::night);
}

void Tyumon_Manager::SpGest_Lv_Up(int hai) {
    _wiring.kyaku_Manager->Particle(hai);
    play_se("Sushi_Ok");
}

}  // namespace stall
