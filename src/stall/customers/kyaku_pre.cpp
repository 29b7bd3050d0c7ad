#include "stall/customers/kyaku_pre.h"

namespace stall {
namespace {

constexpr float fade_seconds = 1;

}  // namespace

engine::Tween Kyaku_Pre::Seki_In() {
    engine::Animator& figure = *_wiring.animator;
    _fade.kill();
    _oko_chk = false;
    figure.set_controller("Animator/Kyaku/" + std::to_string(_ani_nam));
    figure.renderer().color.a = 0;
    figure.object().show();
    return _fade = engine::tween::fade(figure.renderer(), 1, fade_seconds);
}

void Kyaku_Pre::Seki_Out() {
    _fade = engine::tween::fade(_wiring.animator->renderer(), 0, fade_seconds).on_complete([this] {
        _wiring.animator->object().hide();
    });
}

void Kyaku_Pre::Anime_Taiki() {
    if (!_oko_chk) _wiring.animator->set_integer("Ugoki", 0);
}

void Kyaku_Pre::Anime_Okoru() {
    _oko_chk = true;
    _wiring.animator->set_integer("Ugoki", 2);
}

}  // namespace stall
