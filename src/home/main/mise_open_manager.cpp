/*
 * Opens the panel by showing its canvas and then calling `open_menu`, and closes it by hiding the
 * canvas and both inner panels together.
 */
#include "home/main/mise_open_manager.h"

#include "foundation/audio/audio_manager.h"

namespace home {

void MiseOpen_Manager::Open() {
    _wiring.canvas->show();
    _wiring.open_menu();
}

// Makes no sound, since it also runs at the start and on the way to the stall.
void MiseOpen_Manager::Close() {
    _wiring.canvas->hide();
    _wiring.menu_Manager->hide();
    _wiring.spGest_Menyu_Manager->hide();
}

void MiseOpen_Manager::Btn_Exit() {
    foundation::play_se("Btn");
    Close();
}

}  // namespace home
