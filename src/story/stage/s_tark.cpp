#include "story/stage/s_tark.h"

#include <fmt/format.h>

namespace story {

// Not in `start`: for a puppet that enters late, that would come after its first cue.
S_Tark::S_Tark(Wiring wiring)
    : _wiring(std::move(wiring)), _usual_bubble_place(_wiring.sprite->object().position) {
    Hukidashi_Off();
}

void S_Tark::Hukidashi_On(int nam) {
    _wiring.sprite->object().show();
    _wiring.sprite->sprite = engine::sprite("Sprite/Hukidashi", fmt::format("Hukidashi_{}", nam));
}

void S_Tark::Animatoer_Set(int nam) {
    if (!_wiring.animator) return;
    _wiring.animator->set_integer("Ugoki", nam);
    const auto special = _wiring.bubble_in_pose.find(nam);
    _wiring.sprite->object().position =
        special != _wiring.bubble_in_pose.end() ? special->second : _usual_bubble_place;
}

S_Neko_Danbo::S_Neko_Danbo(Wiring wiring, engine::Object& kasa_obj)
    : S_Tark(std::move(wiring)), _kasa_obj(kasa_obj) {
    Kasa_OnOff(false);
}

}  // namespace story
