/*
 * Sets all sprites at once, then may pop the lit stars 0.3 seconds apart. Levels count from 0:
 * `lv` 2 lights three stars, and a level beyond the row pops no more than it has.
 */
#include "foundation/lists/star_gloop.h"

#include "foundation/ui/animation_tween.h"

namespace foundation {

void Star_Gloop::Syoki_Set(int lv, bool chk) {
    const int stars = static_cast<int>(_wiring.star.size());
    for (int k = 0; k < stars; ++k) _wiring.star[k]->sprite = k <= lv ? _wiring.star_on : _wiring.star_off;
    if (chk) start_routine(pop_stars(std::min(lv + 1, stars)));
}

engine::Routine Star_Gloop::pop_stars(int count) {
    for (int k = 0; k < count; ++k) {
        co_await engine::seconds(0.3F);
        pop(_wiring.star[k]->object());
    }
}

}  // namespace foundation
