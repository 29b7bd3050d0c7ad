/*
 * Keeps the seats filled from the day's waiting line. Seki_out_end is the hub: opening, overtime
 * and every departure pass through it, and it either seats the next customer or checks whether the
 * day can end. A seated customer arrives by a routine that ends in an order. Kyaku_Out later
 * clears the board, from where the counter calls back to Seki_out_end.
 */
#include "stall/customers/kyaku_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data/game_data.h"
#include "foundation/lists/page_gloop.h"
#include "foundation/save/save_data.h"
#include "stall/bills/neko_kaisyu_manager.h"
#include "stall/counter/yatai_manager.h"
#include "stall/customers/tyumon_manager.h"
#include "stall/day/sushi_manager.h"

namespace stall {
namespace {

using namespace foundation;

constexpr float seconds_between_seats = 2;
constexpr float small_wait = 1;
constexpr float big_wait = 3;

std::vector<int>& waiting_customers() {
    return Game_Data::state().Mise_Kyaku_List;
}

// An empty line gives -1, the number of an ordinary customer, so the seat is filled all the same.
int take_next_customer() {
    std::vector<int>& line = waiting_customers();
    if (line.empty()) {
        engine::log::info("エラー客リスト不足");
        return -1;
    }
    const int kya = line.front();
    line.erase(line.begin());
    return kya;
}

}  // namespace

void Kyaku_Manager::start() {
    const int count = static_cast<int>(waiting_customers().size());
    _wiring.ui_kyaku_cnt->Syoki_Set(count);
    _wiring.tyumon_Manager->Kyaku_Max(count);
}

void Kyaku_Manager::Kyaku_Start() {
    std::vector<int> seats = first_numbers(_kyaku_seki.size());
    engine::random::shuffle(seats);
    // Four seats open after 0, 2, 4 and 6 seconds.
    for (size_t k = 0; k < seats.size(); ++k)
        after(static_cast<float>(k) * seconds_between_seats, [this, hai = seats[k]] { Seki_out_end(hai); });
}

void Kyaku_Manager::Zangyou_Start(int kyaku_cnt) {
    _wiring.ui_kyaku_cnt->Syoki_Set(kyaku_cnt);
    // The day's end flag has to be down by now, or no seat is filled. With 2 customers for 4
    // seats, the second one raises it and the other seats stay free.
    for (int hai = 0; hai < std::ssize(_kyaku_seki); ++hai) Seki_out_end(hai);
    _wiring.tyumon_Manager->Sora_Zangyou();
}

void Kyaku_Manager::Seki_out_end(int hai) {
    Sushi_Manager& day = *_wiring.sushi_Manager;
    // Cleared before the count below, so the last customer to leave finds no seat taken and ends
    // the day. The end flag goes up when the line runs empty, while customers are still seated.
    _kyaku_seki.at(hai) = false;
    if (!day.Get_game_end_chk()) {
        kyaku_put(hai);
        if (waiting_customers().empty()) day.Set_game_end_chk(true);
    } else if (day.Get_game_end_start()) {
        engine::log::info("ゲーム終了してる");
    } else if (std::ranges::count(_kyaku_seki, true) == 0) {
        day.End_start();
    }
}

void Kyaku_Manager::kyaku_put(int hai) {
    // Taken from now on, not from the arrival, so the day cannot end while someone is on the way.
    _kyaku_seki.at(hai) = true;
    const int kya = take_next_customer();
    customer(hai).Kyaku_Set(kya >= 0 ? Game_Data::Gest_List.at(kya) : unworn_look());
    start_routine(arrive(hai, kya));
}

int Kyaku_Manager::unworn_look() const {
    // There are more looks than seats, so one is always left.
    std::vector<int> looks(Game_Data::Normal_List.begin(), Game_Data::Normal_List.end());
    // This seat's figure still carries its former look, so the newcomer differs from the
    // predecessor too.
    for (const auto& seated : _wiring.kyaku_pre) std::erase(looks, seated->Get_Ani_Nam());
    return engine::random::pick(looks);
}

engine::Routine Kyaku_Manager::arrive(int hai, int kya) {
    co_await engine::real_seconds(engine::random::real(small_wait, big_wait));
    co_await customer(hai).Seki_In();
    // The queue display drops only once the customer is fully there.
    _wiring.ui_kyaku_cnt->Cnt_Set(-1);
    _wiring.tyumon_Manager->Tyumon_Start(hai, kya);
}

void Kyaku_Manager::Kyaku_Out(int hai) {
    after_real(1, [this, hai] {
        _wiring.yatai_Manager->Geta_End(hai);
        _wiring.tyumon_Manager->Serifu_End(hai);
        customer(hai).Seki_Out();
    });
    // Counts from the same moment as the timer above, not from the bill's appearance, and is not
    // cancelled here if the player collects first.
    after_real(Game_Data::Neko_Money_Get.at(SaveData::Instance().Mise_Lv),
               [this, hai] { _wiring.neko_Kaisyu_Manager->Money_Get(hai); });
}

}  // namespace stall
