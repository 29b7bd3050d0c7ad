/*
 * Runs the settings panel. Each sound switch marks the chosen face, writes 0 or 1 to its volume in
 * the save record and hands both volumes to the audio manager. The start puts the stored volumes
 * through the same routine, so that the faces are marked before the panel is first opened. The
 * other buttons play a click and then show or hide a panel or open a link.
 */
#include "home/settings/cregit_manager.h"

#include "engine/services/device.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/kihon.h"
#include "foundation/save/save_data.h"
#include "publisher/core/nb_core_utils.h"

namespace home {
namespace {

using namespace foundation;

// `volume` picks the field of the record, so one routine serves both switches. A `nam` other than
// 0 or 1 changes neither face nor record, but the stored volumes are still applied.
void set_switch(const ChoiceButtons& buttons, float SaveData::*volume, int nam) {
    SaveData& record = SaveData::Instance();
    if (nam == 0 || nam == 1) {
        buttons.mark(nam);
        record.*volume = static_cast<float>(nam);
    }
    AudioManager::Instance()->ChangeVolume(record.Snd_Bgm, record.Snd_Se);
}

}  // namespace

void Cregit_Manager::start() {
    _wiring.canvas->hide();
    const SaveData& record = SaveData::Instance();
    // The cast cuts off a fraction: a stored 0.5 would be marked as off and written back as 0.
    set_switch(_wiring.btn_Sprite_Se, &SaveData::Snd_Se, static_cast<int>(record.Snd_Se));
    set_switch(_wiring.btn_Sprite_Bgm, &SaveData::Snd_Bgm, static_cast<int>(record.Snd_Bgm));
    _wiring.language_Serect->hide();
    // These are the links for which `build_settings_panel` makes the panel taller, under the same
    // condition.
    for (const auto& button : {_wiring.btn_privacy, _wiring.btn_review, _wiring.btn_language})
        button->set_active(!Kihon::state().Lomex8);
}

void Cregit_Manager::Btn_Open() {
    play_se("Btn");
    _wiring.canvas->show();
}

void Cregit_Manager::Btn_Exit() {
    play_se("Btn");
    _wiring.canvas->hide();
}

void Cregit_Manager::Btn_Se(int nam) {
    play_se("Btn");
    set_switch(_wiring.btn_Sprite_Se, &SaveData::Snd_Se, nam);
}

void Cregit_Manager::Btn_Bgm(int nam) {
    play_se("Btn");
    set_switch(_wiring.btn_Sprite_Bgm, &SaveData::Snd_Bgm, nam);
}

void Cregit_Manager::Btn_Language() {
    play_se("Btn");
    _wiring.language_Serect->show();
}

void Cregit_Manager::Btn_Cr() {
    play_se("Btn");
    // The click is heard even where the configuration does not allow the link.
    if (publisher::NBCoreUtils::GetGameConf().ShowExternalLinks) engine::open_url(Kihon::MyGames());
}

void Cregit_Manager::Btn_Privacy() {
    play_se("Btn");
    engine::open_url(Kihon::MyPrivacy());
}

void Cregit_Manager::Btn_Terms() {
    play_se("Btn");
    engine::open_url(Kihon::MyTerms());
}

void Cregit_Manager::Btn_Review() {
    play_se("Btn");
    _wiring.review_set();
    _wiring.canvas->hide();
}

}  // namespace home
