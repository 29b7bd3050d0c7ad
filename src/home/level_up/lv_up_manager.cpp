/*
 * Opens and closes the level-up panel and switches between its tabs.
 */
#include "home/level_up/lv_up_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/language/localized.h"

namespace home {

using namespace foundation;

void Lv_Up_Manager::Open() {
    _wiring.canvas->show();
    Btn_Yatai();
}

void Lv_Up_Manager::turn_to(LevelUpTab& tab, LevelUpTab& other, std::string_view title_key) {
    play_se("Btn");
    _wiring.title_text->set_text(localized(title_key));
    other.object().hide();
    tab.object().show();
    // Money may have been spent on the other tab meanwhile, so this one's button is checked again.
    tab.Money_chk();
}

void Lv_Up_Manager::Btn_Exit() {
    play_se("Btn");
    _wiring.canvas->hide();
}

}  // namespace home
