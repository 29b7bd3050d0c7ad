/*
 * Closes a trip: books the catch, plays the end caption, shows the cards and leaves for home.
 * Turiage_data_save has to come before the cards, because show_cards walks the list that it fills.
 * The caption's end starts the cards, and the exit button or the last card leads to Btn_Exit. That
 * asks for an interstitial, whose end event changes the screen.
 */
#include "fishing/result/turi_result_managaer.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/analytics.h"
#include "foundation/flow/data_manager.h"
#include "publisher/ads/ad_mob_manager.h"

namespace fishing {

using namespace foundation;

Turi_Result_Managaer::Turi_Result_Managaer(Wiring wiring) : _wiring(std::move(wiring)) {
    on(publisher::AdMobManager::Ad_Interstitial_End, &Turi_Result_Managaer::Ad_Interstitial_End);
    _wiring.canvas->hide();
    _wiring.turi_Result_Gloop->Hihyouji();
}

void Turi_Result_Managaer::Turiage_data_save(const std::vector<Catch>& fishes) {
    // The flag is read and set in one step, so a repeated call cannot add the same fish to the
    // record twice.
    if (std::exchange(_result_chk, true)) return engine::log::info("魚データ保存済");
    engine::log::info("釣った切り身のデータの保存");
    _booked = book(SaveData::Instance(), fishes);
    Data_Manager::Save();
}

void Turi_Result_Managaer::book_into(SaveData& kept, const std::vector<Catch>& fishes) {
    // The flag is left alone here. The copy now holds the catch, but the live record does not, and
    // must still be booked at the end of the trip.
    if (!_result_chk) book(kept, fishes);
}

// A save in the middle of the trip books the catch into what the file is to hold, and the trophy is the
// player's from then on: the trip may go on to its result, or the application may end there.
std::vector<Booked> Turi_Result_Managaer::book(SaveData& record, const std::vector<Catch>& fishes) {
    std::vector<Booked> booked = book_catch(record, fishes);
    // The order of the two tests matters: _trophy_told is set only when a trophy is among the
    // fish, so a booking without one does not use up the report.
    if (std::ranges::any_of(booked, &Booked::trophy) && !std::exchange(_trophy_told, true)) {
        engine::log::info("アナリティクス：Trophy_Sakana");
        report({"Trophy", "Sakana", true});
    }
    return booked;
}

void Turi_Result_Managaer::Syoki_Set() {
    play_se("Turi_End");
    _wiring.canvas->show();
    _wiring.ui_end->Start_Set();
}

void Turi_Result_Managaer::Moji_End() {
    // If the player has left during the caption, the cards are not started.
    if (!_skip_chk) start_routine(show_cards());
}

engine::Routine Turi_Result_Managaer::show_cards() {
    _wiring.turi_Result_Gloop->object().show();
    // The list must not change while this runs, as the loop keeps its place in it across the
    // waits. An empty catch goes straight on to the exit.
    for (const Booked& booked : _booked) {
        _wiring.turi_Result_Gloop->Syoki_Set(booked);
        co_await engine::seconds(0.5F);
        co_await engine::next_frame();
        // Btn_Exit has already run if the flag is set, so returning here keeps it from running a
        // second time.
        if (_skip_chk) co_return;
    }
    _wiring.turi_Result_Gloop->Hihyouji();
    Btn_Exit();
}

void Turi_Result_Managaer::Btn_Exit() {
    play_se("Btn");
    // The flag stops the cards at their next check, and hiding the button rules out a second
    // press.
    _skip_chk = true;
    _wiring.btn_exit->hide();
    publisher::AdMobManager::find()->Interstitial_Show(object(), 0);
}

void Turi_Result_Managaer::Ad_Interstitial_End() {
    Data_Manager::ScreenChange(scenes::home);
}

}  // namespace fishing
