/*
 * Finds the rod's tip from the angler's current sprite and draws the line from there to the
 * sinker. It does so in late_update, after the frame's updates.
 */
#include "fishing/cast/turi_ito.h"

#include <array>

namespace fishing {
namespace {

using engine::Vec2;

/// In canvas units from the angler's feet.
struct Tip {
    std::string_view pose;
    Vec2 place;
};
constexpr std::array<Tip, 4> casting_tips{
    {{"Cast_0", {16, 78}}, {"Cast_1", {-32, 66}}, {"Cast_2", {34, 72}}, {"Cast_3", {64, 34}}}};
constexpr Vec2 usual_tip{50, 55};

Vec2 tip_of(const engine::Sprite& pose) {
    for (const Tip& tip : casting_tips) {
        // Only the end of the path is compared, so the folder does not matter. Without a sprite,
        // the usual tip applies.
        if (pose && pose->path.ends_with(tip.pose)) return tip.place;
    }
    return usual_tip;
}

}  // namespace

Vec2 Turi_Ito::rod_tip() const {
    return _wiring.angler->object().world_position() +
           tip_of(_wiring.angler->sprite) / engine::canvas_units_per_world_unit;
}

void Turi_Ito::late_update() {
    _turi_ito_Line->points = {rod_tip(), _wiring.turi_ito_down->world_position()};
}

}  // namespace fishing
