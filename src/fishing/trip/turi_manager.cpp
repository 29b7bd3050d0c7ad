/*
 * Runs the trip as a loop: a tap starts play_cast, which swings, dives, unloads the hooked fish
 * one by one and hands over to decide, and that brings the button back, calls the vendor or ends
 * the trip. The phase guards the loop: a tap counts only when ready, and btn_set is the one place
 * that makes it so. The result is reached through result_start, which stops the routines, so a
 * cast cut short unloads no more fish.
 */
#include "fishing/trip/turi_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "fishing/angler.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/flow/lesson.h"
#include "publisher/ads/ad_mob_manager.h"

namespace fishing {
namespace {

using namespace foundation;
namespace log = engine::log;

constexpr int tairyoku_plus = 2;
/// Up to this many stamps, a trip cannot be cut short.
constexpr int beginner_stamps = 2;

}  // namespace

void Turi_Manager::start() {
    _wiring.displays.ui_omosa->Omosa_Hune(0, false);
    _wiring.displays.btn_exit->set_active(SaveData::Instance().My_Stamp > beginner_stamps);
    _wiring.hune_tuika_obj->hide();
    pose(*_wiring.player_animator, Angler::waiting);
    AudioManager::Instance()->PlayBGM("Bgm_Namiuti");
    btn_set();
    ui_OnOff_kaimen_set();
    // The booking reads the trip when it is called, so it covers the fish unloaded up to that
    // moment.
    Data_Manager::keep_if_ended(*this, [this](SaveData& kept) { Tyudan_Save(kept); });
}

// The cast button is up from the start, so there is nothing left to show, and it may already have been used.
void Turi_Manager::Start_End() {
    log::info("スタート表示終了");
}

void Turi_Manager::Btn_Tap() {
    if (_phase != Phase::ready) return;
    _phase = Phase::busy;
    play_se("Btn");
    log::info("釣り設定スタート");
    _wiring.displays.ui_Tairyoku->Tairyoku_minus(--_trip.tairyoku_cnt);
    _wiring.displays.btn_tap->hide();
    // From the tap: a question to quit, asked while the rod swings, would lie over the whole cast.
    _wiring.displays.top_obj->hide();
    start_routine(play_cast());
}

engine::Routine Turi_Manager::play_cast() {
    co_await _wiring.turi_Cast->swing();
    ui_OnOff_kaityu_set();
    co_await _wiring.turi_Cast->dive();

    pose(*_wiring.player_animator, Angler::waiting);
    ui_OnOff_kaimen_set();
    for (const auto& fish : _wiring.turi_Cast->hooked()) {
        unload(*fish);
        co_await engine::seconds(0.5F);
    }
    _wiring.displays.top_obj->show();
    // Must stay last: decide can reach result_start, which stops this object's routines, this one
    // included.
    decide();
}

void Turi_Manager::unload(Sakana& fish) {
    const Catch caught = fish.as_catch();
    // Loaded before full is asked, so that the fish that fills the boat already shows the maximum.
    _trip.load(caught, SaveData::Instance());
    const bool full = _trip.full(SaveData::Instance());
    UI_Omosa& display = *_wiring.displays.ui_omosa;
    if (_trip.ad_hune) {
        display.Omosa_Tuika(_trip.omosa_tuika_cnt, full);
        if (full) display.Omosa_Tuika_Max();
    } else {
        display.Omosa_Hune(_trip.omosa_cnt, full);
        if (full) display.Omosa_Hune_Max();
    }
    _wiring.sakana_Get_Gloop->Sakana_Get(caught.sakana, _trip.ad_hune, caught.tenmetu);
    _wiring.turi_Cast->unhook(fish);
}

void Turi_Manager::decide() {
    const SaveData& record = SaveData::Instance();
    if (_trip.full(record)) {
        _trip.ad_hune ? _wiring.sakana_Get_Gloop->Kobune_Stop() : _wiring.sakana_Get_Gloop->Hune_Stop();
    }
    switch (after_unloading(_trip, record)) {
        case Next::cast: return btn_set();
        case Next::offer_boat:
            log::info(fmt::format("▲船追加：重さ：{}<{}", _trip.omosa_cnt,
                                  Game_Data::Hune_Omosa_Lv.at(record.Hune_Lv)));
            return make_offer(Offer::boat);
        case Next::offer_stamina: return make_offer(Offer::stamina);
        case Next::tutorial: return tutorial_set(0);
        case Next::result: return result_start();
    }
}

void Turi_Manager::make_offer(Offer offer) {
    // The phase stays busy while she is under way, so no cast can start before the offer is
    // settled.
    if (publisher::AdMobManager::find()->Get_Reword_chk()) return _wiring.turi_Uriko->uriko_move_in(offer);
    _wiring.sakana_Get_Gloop->Hune_Stop();
    result_start();
}

void Turi_Manager::grant(Offer offer) {
    if (offer == Offer::boat) {
        // From here on load and full look at the extra boat, whose load starts at 0, so casting
        // can go on though the first boat is full.
        _trip.ad_hune = true;
        _wiring.hune_tuika_obj->show();
        _wiring.displays.ui_omosa->Omosa_Tuika_Set();
        _wiring.displays.ui_omosa->Omosa_Tuika(_trip.omosa_tuika_cnt, false);
    } else {
        _trip.ad_tairyoku = true;
        // One at a time, so that the display gets each count: from 0 casts left, 1 and then 2.
        for (int i = 0; i < tairyoku_plus; ++i)
            _wiring.displays.ui_Tairyoku->Tairyoku_plus(++_trip.tairyoku_cnt);
    }
    start_routine(resume_after_offer());
}

engine::Routine Turi_Manager::resume_after_offer() {
    // Still busy during this second; the result stops this routine, so the button cannot come back
    // after it.
    co_await engine::seconds(1);
    btn_set();
}

void Turi_Manager::result_start() {
    // The exchange returns the old phase, so a second call leaves here and the catch is saved only
    // once.
    if (std::exchange(_phase, Phase::over) == Phase::over) return;
    log::info("★リザルド");
    // Stopped before the rest is put away, for a cast still running would go on unloading and
    // bring the button back.
    stop_routines();
    _wiring.turi_Cast->put_away();
    _wiring.turi_Uriko->dismiss();
    _wiring.displays.close_quit_question();
    _wiring.displays.btn_tap->hide();
    _wiring.displays.top_obj->hide();
    ui_OnOff_kaimen_set();
    pose(*_wiring.player_animator, _trip.sakana_get.empty() ? Angler::dejected : Angler::happy);

    _wiring.turi_Result_Managaer->Turiage_data_save(_trip.sakana_get);
    _wiring.turi_Result_Managaer->Syoki_Set();
}

void Turi_Manager::tutorial_set(int nam) {
    if (nam == 0) lesson::call(lesson::first_trip_over);
    if (nam == 1) lesson::call(lesson::first_trip_left);
}

void Turi_Manager::btn_set() {
    _phase = Phase::ready;
    _wiring.displays.btn_tap->show();
    _wiring.displays.tenmetu->Syoki_Set();
}

void Turi_Manager::ui_OnOff_kaityu_set() {
    _wiring.displays.top_obj->hide();
    show_displays(false);
}

void Turi_Manager::show_displays(bool at_surface) {
    _wiring.displays.ui_omosa->object().set_active(at_surface);
    _wiring.displays.ui_Tairyoku->object().set_active(at_surface);
    // Shown under water only, in turn with the two above.
    _wiring.displays.ui_turibari->object().set_active(!at_surface);
}

}  // namespace fishing
