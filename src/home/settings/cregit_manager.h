#pragma once

#include <functional>

#include "home/settings/choice_buttons.h"

namespace home {

/// The settings panel: the two sound switches, the way to the language panel, and the links.
class Cregit_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        std::function<void()> review_set;  ///< Shows the review panel.
        engine::Ref<engine::Object> language_Serect;
        ChoiceButtons btn_Sprite_Se;  ///< Off, then on.
        ChoiceButtons btn_Sprite_Bgm;
        engine::Ref<engine::Object> btn_privacy;
        engine::Ref<engine::Object> btn_review;
        engine::Ref<engine::Object> btn_language;
    };
    explicit Cregit_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Btn_Open();
    void Btn_Exit();
    /// 1 is on and 0 is off.
    void Btn_Se(int nam);
    void Btn_Bgm(int nam);
    void Btn_Language();
    /// The maker's other games, where the game's configuration allows the link.
    void Btn_Cr();
    void Btn_Privacy();
    void Btn_Terms();
    void Btn_Review();

private:
    void start() override;

    Wiring _wiring;
};

}  // namespace home
