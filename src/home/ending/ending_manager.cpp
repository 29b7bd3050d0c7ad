/*
 * Rolls the credits upwards and leaves for the home screen. Holding the roll speeds it up, and
 * once it has stopped a press leaves at once, as the skip button does at any time. Leaving goes
 * through screen_change, reached by a delayed message or by the end of an advertisement.
 */
#include "home/ending/ending_manager.h"

#include "engine/time/clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "publisher/ads/ad_mob_manager.h"

namespace home {
namespace {

constexpr engine::Message leave{"screen_change"};

}  // namespace

using namespace foundation;

void SpGs::Syoki_Set(int nam) {
    if (SaveData::Instance().Kaihou_Gest.at(nam)) {
        _wiring.cr_image->sprite = engine::sprite("Sprite/Ending", "SpGs_" + std::to_string(nam));
    } else {
        // Only the picture is hidden; the name is still set.
        _wiring.cr_image->object().hide();
    }
    _wiring.text_name->set_text(localized("SP_Name_", nam));
}

Ending_Manager::Ending_Manager(Wiring wiring) : _wiring(std::move(wiring)) {
    on(leave, &Ending_Manager::screen_change);
    on(publisher::AdMobManager::Ad_Interstitial_End, &Ending_Manager::screen_change);
}

void Ending_Manager::start() {
    play_se("Bgm_Ending");
    _wiring.endingObj->position = {0, -380};
    for (int nam = 0; nam < std::ssize(_wiring.spGs); ++nam) _wiring.spGs[nam]->Syoki_Set(nam);
}

// The roll climbs from -380 to 2570, 2950 in all: about two minutes at a speed of 25, or ten
// seconds at 300. Scaling by the frame's time keeps that the same at any frame rate.
void Ending_Manager::update() {
    if (_endChk) return;
    float& y = _wiring.endingObj->position.y;
    y += _speed * engine::delta_time();
    _endChk = y > objMaxY;
}

void Ending_Manager::Btn_Enter() {
    if (_endChk) {
        Btn_Skip();
    } else {
        _speed = speed_up;
    }
}

// Both controls are hidden first, so they cannot start a second exit while the first is under way.
// Reading the flag also clears it, so one request shows one advertisement.
void Ending_Manager::Btn_Skip() {
    _wiring.btnObj->hide();
    _wiring.btn_skip->hide();
    if (std::exchange(Game_Data::state().AD_Inter, false)) {
        publisher::AdMobManager::find()->Interstitial_Show(object(), 5);
    } else {
        invoke(leave, 0.2F);
    }
}

void Ending_Manager::screen_change() {
    AudioManager::Instance()->StopSE();
    Data_Manager::ScreenChange(scenes::home);
}

}  // namespace home
