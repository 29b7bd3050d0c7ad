/*
 * Runs the end of a day: Result_Start judges the sales against the target, reveal brings in the
 * rows and buttons one by one, and Btn_End books everything and leads on. A watched video doubles
 * the sales in between, until _booked closes that way. After the booking, leads_to reads the day
 * of the new stamp and so decides between the bonus panel, a story and home.
 */
#include "stall/result/result.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/flow/lesson.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "publisher/ads/ad_mob_manager.h"
#include "stall/day/today.h"
#include "stall/day/tyudan_manager.h"
#include "stall/result/bonus.h"
#include "stall/result/booking.h"

namespace stall {
namespace {

using namespace foundation;
using publisher::AdMobManager;

constexpr int ad_bai = 2;
constexpr int video_id = 0;
constexpr int interstitial_id = 1;

// The wait comes before the object is shown, so awaited calls in a row appear a second apart.
engine::Routine pop_in_next(engine::Ref<engine::Object> object, const char* sound = "Poyo") {
    co_await engine::seconds(1);
    play_se(sound);
    object->show();
    pop(*object);
}

constexpr engine::Message video_watched{"Ad_Move_End"};

}  // namespace

Result::Result(Wiring wiring) : _wiring(std::move(wiring)) {
    on(video_watched, &Result::Ad_Move_End);
}

void Result::Result_Start(int uriage) {
    play_se("Sushi_start");
    _uriage = uriage;
    // Judged once, on the sales as they were made. Doubling them later does not turn a missed
    // target into a met one.
    _clear = uriage >= today().target;
    object().show();
    turn_letters_in(*_wiring.caption);
    _wiring.text_money->set_text(thousands(SaveData::Instance().My_Money));
    _wiring.text_mokuhyou->set_text(thousands(today().target));
    _wiring.text_uriage->set_text(thousands(uriage));
    // Asking also fetches the next video when none is ready, even on a day with nothing to double.
    const bool video_ready = AdMobManager::find()->Get_Reword_chk();
    start_routine(reveal(video_ready && uriage > 0));
    tell_tutorial();
}

// A met target with a video has five steps, so Collect appears after about 5 seconds; a missed one
// without a video has three.
engine::Routine Result::reveal(bool video_ready) {
    co_await pop_in_next(_wiring.mokuhyou_Obj);
    co_await pop_in_next(_wiring.uriage_Obj);
    if (_clear) {
        co_await pop_in_next(_wiring.stamp, "Se_Reza_1");
        throw_confetti_soon(_wiring.particle);
    }
    if (video_ready) {
        co_await pop_in_next(_wiring.btn_ad);
    } else {
        collect_in_videos_place();
    }
    co_await pop_in_next(_wiring.btn_end);
}

void Result::tell_tutorial() const {
    // A reference into the save, so the assignment below moves the player on to the next lesson
    // although this method is const.
    int& chapter = SaveData::Instance().Tutorial_Nam;
    if (chapter == lesson::first_day) {
        lesson::call(_clear ? lesson::first_day_met : lesson::first_day_missed);
    } else if (chapter == lesson::try_again && _clear) {
        chapter = lesson::to_the_sea;
    }
}

void Result::Btn_AD() {
    _wiring.btn_ad->hide();
    collect_in_videos_place();
    AdMobManager::find()->Reword_Move_Start(object(), video_watched, video_id);
}

void Result::collect_in_videos_place() {
    _wiring.btn_end->position = _wiring.btn_ad->position;
}

void Result::Ad_Move_End() {
    // The video's message can arrive after Collect was pressed. The sales are paid by then, and
    // doubling them would only falsify the counting text.
    if (_booked) return;
    _uriage *= ad_bai;
    _wiring.text_uriage->set_text(thousands(_uriage));
    pop(*_wiring.uriage_Obj);
}

void Result::Btn_End() {
    SaveData& record = SaveData::Instance();
    _booked = true;
    _wiring.btn_ad->hide();
    _wiring.btn_end->hide();
    // All of the day is booked in this one step, so that no end of the application can come in between.
    pay(_uriage, *_wiring.text_uriage, *_wiring.text_money).on_complete([this] { go_on(); });
    engine::log::info(fmt::format("スタンプ番号：{}クリアあるか？{}", record.My_Stamp, _clear));
    if (_clear) earn_stamp(record);
    // Must follow earn_stamp, because leads_to and the bonus both go by the new stamp. The bonus
    // is only announced here; its own panel pays it.
    _wiring.tyudan_Manager->settle(leads_to(balance::bonus_reward) ? Game_Data::day(record.My_Stamp).bonus
                                                                   : 0);
}

// Without the check of _clear, a missed day would be led by the reward of an earlier stamp.
bool Result::leads_to(int reward) const {
    return _clear && Game_Data::day(SaveData::Instance().My_Stamp).reward == reward;
}

void Result::go_on() {
    if (leads_to(balance::bonus_reward)) {
        // From here the bonus panel takes over the way out, so no ad is asked for on this side.
        _wiring.bnous->Syoki_Set();
        object().hide();
    } else if (_clear) {
        leave_cleared_day(interstitial_id);
    } else {
        ad_inter(interstitial_id);
    }
}

void Result::Ad_Interstitial_End() {
    if (!leads_to(balance::story_reward)) return Data_Manager::ScreenChange(scenes::home);
    Data_Manager::ScreenChange(scenes::story_number(SaveData::Instance().My_Story));
    // Comes after the scene change, which needs the story's number before it is raised.
    pass_last_story(SaveData::Instance());
}

}  // namespace stall
