/*
 * Holds the language picked on the panel apart from the one in the save record until the change is
 * confirmed. Confirming stores the pick and leaves for the loading scene, or merely closes the
 * panel if the language is the same.
 */
#include "home/settings/language_serect.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/flow/data_manager.h"
#include "foundation/save/save_data.h"

namespace home {

using namespace foundation;

void Language_Serect::shown() {
    mark(SaveData::Instance().My_Language);
}

void Language_Serect::mark(int nam) {
    engine::log::info("チェック言語" + std::to_string(nam));
    _serect_nam = nam;
    // Codes count from 1 and faces from 0: code 3 marks face 2.
    _wiring.btn_Sprite_Language.mark(nam - 1);
}

void Language_Serect::Btn_Language(int nam) {
    play_se("Btn");
    mark(nam);
}

void Language_Serect::Btn_Change() {
    // The exchange stores the pick and gives back the former language, so saving and comparing are
    // one step.
    if (std::exchange(SaveData::Instance().My_Language, _serect_nam) == _serect_nam) {
        Btn_Exit();
        return;
    }
    play_se("Btn");
    _wiring.loading->show();
    Data_Manager::ScreenChange(scenes::loading);
}

void Language_Serect::Btn_Exit() {
    play_se("Btn");
    object().hide();
}

}  // namespace home
