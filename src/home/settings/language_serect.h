#pragma once

#include "home/settings/choice_buttons.h"

namespace home {

/// The language panel. A change reloads the texts and returns to the title.
class Language_Serect : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> loading;
        ChoiceButtons btn_Sprite_Language;  ///< In the order of the language codes, from 1.
    };
    explicit Language_Serect(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Btn_Language(int nam);
    void Btn_Change();
    void Btn_Exit();

private:
    // At every opening, so that a choice that was not confirmed does not pass for the language in use.
    void shown() override;
    void mark(int nam);

    Wiring _wiring;
    int _serect_nam = 0;
};

}  // namespace home
