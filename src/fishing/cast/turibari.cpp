/*
 * Hands the hooks of a cast out to the fish that collide with them. A contact passes the tag
 * check, takes a hook off the count, and only then are the fish and the `on_hooked` listener told.
 * Count, list and display change together, and Syoki_Set has to fill the count first, since it
 * starts at 0 and a fish that finds none left is turned away.
 */
#include "fishing/cast/turibari.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/ui/animation_tween.h"

namespace fishing {

using namespace foundation;

Turibari::Turibari(Wiring wiring) : _wiring(std::move(wiring)) {
    _collider2D->enabled = false;
    _collider2D->on_enter = [this](engine::Collider& other) { touch(other.object()); };
}

void Turibari::Syoki_Set(int hooks) {
    _turiage_obj.clear();
    _turibari_cnt = hooks;
    _wiring.ui_turibari->Turibari(hooks, false);
}

void Turibari::touch(engine::Object& other) {
    if (other.tag != Sakana::tag) return engine::log::info("魚以外があたった" + object().name);
    Sakana& fish = *other.get<Sakana>();
    if (!Sakana_Hari_Set(fish)) return engine::log::info("■バグ回避：釣り針がないため釣り処理しない");
    fish.Sakana_Hit(object());
    on_hooked(fish);
}

bool Turibari::Sakana_Hari_Set(Sakana& fish) {
    if (_turibari_cnt <= 0) return false;
    _turiage_obj.emplace_back(fish);
    _wiring.ui_turibari->Turibari(--_turibari_cnt, true);
    if (fish.as_catch().tenmetu) {
        celebrate_rare_fish();
    } else {
        // The clock picks one of three sounds: 457 ms gives 457 % 3 = 1, so "paku1".
        play_se(fmt::format("paku{}", engine::now().local().millisecond % 3));
    }
    return true;
}

void Turibari::celebrate_rare_fish() {
    play_se("Jan");
    // Ends the pop of an earlier rare fish, so that two tweens never drive the burst at once.
    _hit_tweener.kill();
    _wiring.hit_obj->show();
    _hit_tweener = Animation_Tween::Poyon_Start(*_wiring.hit_obj, 1.5F, 1, 0.1F);
    after_real(0.5F, [this] { _wiring.hit_obj->hide(); });
}

}  // namespace fishing
