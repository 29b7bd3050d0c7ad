#include "stall/day/tyudan_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "stall/customers/tyumon_manager.h"

namespace stall {
namespace {

constexpr engine::Message exit_answer{"Massage_Btn_Down"};

}  // namespace

using namespace foundation;

Tyudan_Manager::Tyudan_Manager(Wiring wiring) : _wiring(std::move(wiring)) {
    on(exit_answer, &Tyudan_Manager::Massage_Btn_Down);
}

void Tyudan_Manager::start() {
    SaveData::Instance().Yatai_Start = true;
    SaveData::Instance().Yatai_Uriage = 0;
    Data_Manager::keep_if_ended(*this, [this](SaveData& kept) { Tyudan_Save(kept); });
}

// A customer who was leaving may lay a bill down while the dialog is open.
void Tyudan_Manager::update() {
    if (!_mesageWindow.empty()) _mesageWindow.reword_newest(exit_question());
}

std::string Tyudan_Manager::exit_question() const {
    return localized("Tyudan_Exit") + "\n＋" + thousands(_wiring.tyumon_Manager->total_money());
}

void Tyudan_Manager::Btn_Exit() {
    _mesageWindow.open(*this, exit_answer, exit_question(), {"Btn_Yes", "Btn_No"});
}

void Tyudan_Manager::Massage_Btn_Down(int nam) {
    play_se("Btn");
    _mesageWindow.close_newest();
    if (nam != 0) return;
    add_to(SaveData::Instance().My_Money, _wiring.tyumon_Manager->total_money());
    close_day(0);
    // The scene change saves, and so writes the file once.
    Data_Manager::ScreenChange(scenes::home);
}

void Tyudan_Manager::settle(int uncollected_bonus) {
    close_day(uncollected_bonus);
    Data_Manager::Save();
}

void Tyudan_Manager::close_day(int uncollected_bonus) {
    SaveData::Instance().Yatai_Start = false;
    SaveData::Instance().Yatai_Uriage = 0;
    _uncollected_bonus = uncollected_bonus;
}

// Should the application end here, the file must hold what the rest of the way out would have given. A last
// story that the day has reached still waits to be seen: it counts as passed only once its scene has begun.
void Tyudan_Manager::Tyudan_Save(SaveData& kept) const {
    if (kept.Yatai_Start) kept.Yatai_Uriage = _wiring.tyumon_Manager->total_money();
    add_to(kept.My_Money, _uncollected_bonus);
}

}  // namespace stall
