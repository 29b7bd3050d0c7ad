/*
 * Picks a pair of heights for the boat's level and swings the object between them without end.
 */
#include "home/main/hune_yure.h"

#include <array>

#include "foundation/save/save_data.h"

namespace home {
namespace {

struct Bob {
    float top, down;
};
/// One to every two boat levels.
constexpr std::array<Bob, 4> bobs{{{-2.64F, -2.69F}, {-2.47F, -2.52F}, {-2.4F, -2.47F}, {-2.03F, -2.05F}}};

}  // namespace

void Hune_Yure::Hune_Set() {
    // Integer division puts two levels on one pair: levels 2 and 3 both give entry 1.
    const Bob bob = bobs.at(foundation::SaveData::Instance().Hune_Lv / 2);
    object().position = {0, bob.top};
    // The hull moves with its parent, so the middle of the swing is taken off: for -2.64 and -2.69
    // its own y is the waterline plus 2.665.
    _wiring.hull->position.y = _wiring.waterline - (bob.top + bob.down) / 2;
    _bob.kill();
    _bob = engine::tween::move_y(object(), bob.down, 1).loops(engine::forever, engine::Loop::yoyo);
}

}  // namespace home
