/*
 * Turns the level-up screen between its stall and boat tabs: both buttons feed one routine, which
 * takes the tab to turn to, the other tab and the key of the title. The canvas is hidden at the
 * start, so the screen begins closed.
 */
#pragma once

#include "home/level_up/level_up_tabs.h"

namespace home {

/// The level-up screen, with a tab for the stall and one for the boat.
class Lv_Up_Manager : public engine::Component {
public:
    static constexpr const char* tag = "Lv_Up_Manager";

    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<Lv_Yatai> lv_yatai;
        engine::Ref<Lv_Hune> lv_hune;
        engine::Ref<engine::Text> title_text;
    };
    explicit Lv_Up_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Open();
    void Btn_Yatai() { turn_to(*_wiring.lv_yatai, *_wiring.lv_hune, "Title_LV_Mise"); }
    void Btn_Hune() { turn_to(*_wiring.lv_hune, *_wiring.lv_yatai, "Title_LV_Hune"); }
    void Btn_Exit();

private:
    void start() override { _wiring.canvas->hide(); }
    void turn_to(LevelUpTab& tab, LevelUpTab& other, std::string_view title_key);

    Wiring _wiring;
};

}  // namespace home
