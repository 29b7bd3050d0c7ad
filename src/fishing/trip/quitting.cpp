/*
 * Asks whether to end the trip: the button opens a question window, whose answer comes back as a
 * message and ends the trip only on yes.
 */
#include "fishing/trip/quitting.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/language/localized.h"

namespace fishing {
namespace {

constexpr engine::Message quit_answer{"Massage_Btn_Down"};

}  // namespace

using namespace foundation;

UI_Top::UI_Top(engine::Ref<Turi_Manager> turi_Manager) : _turi_Manager(std::move(turi_Manager)) {
    on(quit_answer, &UI_Top::Massage_Btn_Down);
}

void UI_Top::Btn_Exit() {
    play_se("Btn");
    _mesageWindow.open(*this, quit_answer, localized("TuriSyuryo"), {"Btn_Yes", "Btn_No"});
}

void UI_Top::Massage_Btn_Down(int nam) {
    play_se("Btn");
    _mesageWindow.close_newest();
    // The number is the button's place in the list given to open: 0 is Btn_Yes.
    if (nam == 0) _turi_Manager->Tyudan_Start();
}

}  // namespace fishing
