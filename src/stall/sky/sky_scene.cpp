/*
 * Builds the sky layer: a colour gradient, three drifting clouds and the far view, and returns the
 * component that recolours them by the hour. That component receives the gradient and a colour
 * filter, so both must exist before it.
 */
#include "stall/sky/sky_scene.h"

#include "foundation/ui/kit.h"
#include "stall/day/layout.h"
#include "stall/sky/kumo.h"

namespace stall {
namespace {

using namespace foundation;
using layout::in_world;

// The place is where the cloud starts its first drift. Later ones begin at the end opposite to its
// direction.
struct Cloud {
    const char* picture;
    engine::Vec2 place;
    Kumo::Direction direction;
};
constexpr std::array clouds{
    Cloud{"Sprite/Counter/Cloud_1", {-10, 148}, Kumo::Direction::left},
    Cloud{"Sprite/Counter/Cloud_2", {-90, 196}, Kumo::Direction::right},
    Cloud{"Sprite/Counter/Cloud_0", {84, 182}, Kumo::Direction::left},
};

}  // namespace

Sora_Gradation& build_sky(engine::Object& root) {
    engine::Object& sky = layout::add_layer(root, "Sky", layout::sky);
    auto& gradient =
        sky.add_child("Gradient", in_world({0, 168}), in_world({288, 176})).add<engine::Gradient>();
    for (const Cloud& cloud : clouds) {
        kit::sprite(sky, cloud.picture, in_world(cloud.place))
            .object()
            .add<Kumo>({.target_left = in_world({-192, 144}),
                        .target_right = in_world({192, 204}),
                        .hou = cloud.direction});
    }
    kit::sprite(sky, "Sprite/Counter/Far");
    return sky.add<Sora_Gradation>({.GradaionMat = gradient, .colorGrading = sky.add<engine::ColorFilter>()});
}

}  // namespace stall
