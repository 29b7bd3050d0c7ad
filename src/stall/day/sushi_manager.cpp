/*
 * Steps through the day by callbacks. The end of the opening unblocks the counter and brings the
 * customers; End_start blocks it again and plays the closing, whose end leads to the result or to
 * an offer of overtime. Overtime comes back through End_start, while Bonus_End goes straight to
 * the result.
 */
#include "stall/day/sushi_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/lesson.h"
#include "foundation/save/save_data.h"
#include "publisher/ads/ad_mob_manager.h"
#include "stall/counter/yatai_manager.h"
#include "stall/customers/kyaku_manager.h"
#include "stall/customers/tyumon_manager.h"
#include "stall/day/captions.h"
#include "stall/day/today.h"
#include "stall/result/result.h"
#include "stall/result/zangyou.h"

namespace stall {
namespace {

using namespace foundation;

/// The tutorial's chapters that wait for the stall to open.
constexpr std::array<int, 3> opening_lessons{lesson::first_day, lesson::wasabi, lesson::patience};

}  // namespace

void Sushi_Manager::start() {
    _wiring.gameStart->Game_Start();
}

void Sushi_Manager::Start_End() {
    _wiring.toumeiObj->hide();
    _wiring.kyaku_Manager->Kyaku_Start();
    if (contains(opening_lessons, SaveData::Instance().Tutorial_Nam)) lesson::call();
    AudioManager::Instance()->PlayBGM("Bgm_1");
}

void Sushi_Manager::End_start() {
    AudioManager::Instance()->FadeOutBGM();
    play_se("Sushi_end");
    // Lets the closing play once, until Zangyou_Start clears the flag for the end of overtime.
    if (std::exchange(_game_end_start, true)) return;
    // The total runs on through overtime, so a second closing reads the whole day's sales.
    _get_money = _wiring.tyumon_Manager->total_money();
    // Its answer would come too late: the result books the day.
    _wiring.close_exit_question();
    _wiring.toumeiObj->show();
    _wiring.gameEnd->Game_End_Start();
}

void Sushi_Manager::End_start_end() {
    if (!overtime_is_due()) return _wiring.result->Result_Start(_get_money);
    _ad_chk = true;
    _wiring.zangyou->Syoki_Set(Game_Data::plsh_kyaku);
}

bool Sushi_Manager::overtime_is_due() const {
    // One offer a day, so the closing after overtime ends in the result.
    if (_ad_chk) return false;
    if (Yatai_Manager::Neta_List_All().empty()) {
        engine::log::info("ネタ切れのため残業なし");
        return false;
    }
    // With a target of 1000 and 900 taken the shortfall is 100, and husoku_money must be above
    // that. A target just met gives 0 and no offer.
    const int shortfall = today().target - _get_money;
    return shortfall > 0 && shortfall < Game_Data::husoku_money && SaveData::Instance().Tu_Zangyou_Chk &&
           publisher::AdMobManager::find()->Get_Reword_chk();
}

void Sushi_Manager::Zangyou_Start(int kyaku_cnt) {
    _wiring.toumeiObj->hide();
    _game_end_start = _game_end_chk = false;
    _wiring.kyaku_Manager->Zangyou_Start(kyaku_cnt);
    AudioManager::Instance()->PlayBGM("Bgm_Zangyou");
}

void Sushi_Manager::Bonus_End() {
    _wiring.result->Result_Start(_get_money);
}

}  // namespace stall
