/*
 * Builds the two halves of the scenery: the sea under water, and the surface with its sky and
 * boats. build_water makes the colour gradation first, because the shafts and rocks take their
 * tint from it. build_surface picks the boat's picture and hold by level, puts the angler on
 * board, and gives the boats walls and piles for the catch. Both return references to the parts
 * that the rest of the scene drives.
 */
#include "fishing/sea/sea_scene.h"

#include <array>

#include <fmt/format.h>

#include "foundation/ui/kit.h"

namespace fishing {
namespace {

using namespace foundation;
using engine::Collider;
using engine::Object;
using engine::Vec2;
namespace tween = engine::tween;

/// The pictures are measured in canvas units.
constexpr float unit = 1 / engine::canvas_units_per_world_unit;

// Numbers are taken modulo this, so every picture from 0 to 6 needs its veil as well.
constexpr int rock_pictures = 7;
// The player's boat floats on the far line, and the extra boat and the vendor's on the near one, a
// unit lower.
constexpr float far_waterline = 3;
constexpr float near_waterline = 2;

/// Where a boat takes its fish, in canvas units from its pivot, and from how high they fall.
struct Hold {
    float left, right, floor, drop;
};
// The row is the boat's level, 0 to 6, matching the number in the boat's picture. A new boat needs
// a row here too.
constexpr std::array<Hold, 7> holds{{{-5, 50, 12, 70},
                                     {-4, 52, 14, 76},
                                     {-2, 54, 16, 86},
                                     {-2, 58, 18, 94},
                                     {-2, 62, 20, 102},
                                     {-2, 66, 22, 110},
                                     {-2, 68, 24, 120}}};
// This hold lies evenly about the pivot and is 56 wide.
constexpr Hold extra_hold{-28, 28, 10, 104};
// This is left of every hold in the table, whose left edges start at -5, so the angler stands
// clear of the pile.
constexpr float angler_x = -18;

void sway(Object& object, Vec2 by, float seconds) {
    // The object swings between its present place and that place plus the offset, so it must be
    // positioned beforehand, and its start is one end of the swing and not the middle.
    tween::move(object, object.position + by, seconds)
        .ease(engine::Ease::in_out_sine)
        .loops(engine::forever, engine::Loop::yoyo);
}

/// How much of the water's colour what grows on the crags and the light's shafts take, as they pass from
/// depth to depth. The rock itself is veiled in the water's colour.
constexpr float crag_in_water = 0.25F;
constexpr float shafts_in_water = 0.85F;

/// A crag that juts in from the screen's left or right edge.
Object& add_crag(Object& parent, int number, bool right, float y) {
    const float edge = engine::world_size.x / 2;
    // The same pictures serve both edges: those on the right are mirrored.
    auto& crag = kit::sprite(parent, fmt::format("Sprite/Umi/Iwa_{}", number % rock_pictures),
                             {right ? edge : -edge, y});
    crag.flip_x = right;
    return crag.object();
}

/// A crag under water, which takes the water's colour.
void add_deep_crag(Object& parent, int number, bool right, float y, Umi_Gradation& water) {
    Object& crag = add_crag(parent, number, right, y);
    crag.add<Umi_Light>(water, crag_in_water);
    // The veil is a child of the crag with the same picture number, so it covers the crag exactly.
    // The flip belongs to the sprite and not to the object, so it has to be repeated for the veil.
    auto& veil = kit::sprite(crag, fmt::format("Sprite/Umi/Iwa_{}_Veil", number % rock_pictures));
    veil.flip_x = right;
    veil.object().add<Umi_Veil>(water);
}

Iwa_Gloop& build_rocks(Object& root, Umi_Gradation& water) {
    Object& group = root.add_child("Iwa_Gloop");
    Iwa_Gloop::Wiring wiring;
    for (int number = 0; number < rock_pictures; ++number) {
        Object& rock = group.add_child("Iwa");
        // Sides alternate from rock to rock, and the two crags of one rock face each other from
        // opposite edges. Adding 3 modulo 7 never gives the same picture twice in a rock: number 5
        // is paired with 1.
        const bool right = number % 2 == 1;
        add_deep_crag(rock, number, right, 4.6F, water);
        add_deep_crag(rock, number + 3, !right, -4.6F, water);
        wiring.iwa_obj.emplace_back(rock);
    }
    return group.add<Iwa_Gloop>(std::move(wiring));
}

/// They rise more slowly than the sinker does, so they are seen to fall behind.
Object& build_passing_bubbles(Object& root) {
    Object& bubbles = root.add_child("Awa", {0, 8.3F});
    // The area has no height, so bubbles start along a line and drift within 4 degrees of straight
    // down. Five a second, living about five seconds, keep some 25 in view.
    bubbles.add<engine::Particles>(engine::Particles::Recipe{
        .sprite = engine::sprite("Sprite/Umi/Awa"),
        .per_second = 5,
        .play_when_shown = true,
        .area = {280, 0},
        .seconds = {4, 6},
        .speed = {70, 130},
        .direction = {266, 274},
        .scale = {0.3F, 0.8F},
    });
    return bubbles;
}

/// An unseen floor and two tall walls, which keep the catch on board.
Sakana_Get_Gloop::Drop build_hold(Object& boat, const Hold& hold) {
    constexpr float thickness = 32;
    constexpr float height = 256;
    constexpr float drop_margin = 10;
    // A fish's picture reaches well beyond the part of it that is solid.
    const float floor = hold.floor + 2.5F;
    Object& box = boat.add_child("Hako");
    // The corners come in canvas units and are turned into a size and a centre in world units.
    const auto add_wall = [&](Vec2 from, Vec2 to) {
        box.add<Collider>(Collider::box((to - from) * unit, (from + to) / 2 * unit));
    };
    // For the smallest boat the floor's top is 12 + 2.5 = 14.5, and the slab runs from x = -37 to
    // 82. It reaches under both walls, which leaves no gap at the corners.
    add_wall({hold.left - thickness, floor - thickness}, {hold.right + thickness, floor});
    add_wall({hold.left - thickness, floor}, {hold.left, height});
    add_wall({hold.right, floor}, {hold.right + thickness, height});
    box.add<engine::Body>(engine::Body::Kind::fixed);
    // The margin keeps the falling fish off the walls: the smallest boat drops them between x = 5
    // and 40. The drop height must stay below the walls' top at 256, or fish could start above
    // them.
    return {(hold.left + drop_margin) * unit, (hold.right - drop_margin) * unit, hold.drop * unit};
}

void build_scenery(Object& surface) {
    kit::sprite(surface, "Sprite/Sora/Shallows", {0, near_waterline});
    add_crag(surface, 1, false, -6.2F);
    add_crag(surface, 4, true, -7.2F);
    kit::sprite(surface, "Sprite/Sora/Sky", {0, near_waterline});
    // The clouds drift in opposite directions with different periods, so they do not move in step.
    sway(kit::sprite(surface, "Sprite/Sora/Cloud_0", {-3.4F, 6.3F}).object(), {1, 0}, 14);
    sway(kit::sprite(surface, "Sprite/Sora/Cloud_1", {3, 6.1F}).object(), {-1, 0}, 17);
    Object& gull = surface.add_child("Gull", {-6, 5.6F});
    gull.add<engine::Animator>("Animator/Title/Gull");
    tween::move(gull, {12, 6.8F}, 20).loops(engine::forever);
}

}  // namespace

Water build_water(Object& root) {
    // The sea is as large as the screen, and its gradient, gradation and panel share this one
    // object.
    Object& sea = root.add_child("Umi", {}, engine::world_size);
    sea.add<engine::Gradient>();
    auto& gradation = sea.add<Umi_Gradation>();
    sea.add<Umi_Panel>();
    auto& shafts = kit::sprite(root, "Sprite/Umi/Haikei");
    shafts.object().add<Umi_Light>(gradation, shafts_in_water);
    // The rocks are given the gradation too, so it must outlive them.
    return {gradation, shafts, build_rocks(root, gradation), build_passing_bubbles(root)};
}

Surface build_surface(Object& root, int boat_level) {
    Object& surface = root.add_child("Sora_Haikei_Gloop");
    build_scenery(surface);

    // at() throws for a level outside the table, before any boat is made.
    const Hold& hold = holds.at(boat_level);
    Object& boat =
        kit::sprite(surface, fmt::format("Sprite/Hune/Hune_{}", boat_level), {-0.56F, far_waterline})
            .object();
    // The pile is a child of the boat, so the fish in it move and hide with the boat.
    Object& pile = boat.add_child("Hune_Gloop");
    // The angler's feet are at the hold's own floor, without the 2.5 that build_hold adds for the
    // fish.
    auto& angler = boat.add_child("Player", Vec2{angler_x, hold.floor} * unit)
                       .add<engine::Animator>("Animator/Turi/Player");
    sway(kit::sprite(surface, "Sprite/Sora/Wave", {-0.3F, far_waterline}).object(), {0.6F, -0.06F}, 2.6F);

    // The group itself stands on the near waterline, so a y of 0 for its children means afloat.
    Object& near = surface.add_child("Near", {0, near_waterline});
    near.order = depth_order::near_boats;
    Object& extra_boat = kit::sprite(near, "Sprite/Hune/Hune_Tuika", {-3.1F, 0}).object();
    Object& vendor_boat = kit::sprite(near, "Sprite/Hune/Hune_Uriko", {3, 0}).object();
    auto& vendor =
        vendor_boat.add_child("Uriko", {0, 11 * unit}).add<engine::Animator>("Animator/Turi/Uriko");
    // This swell moves against the far wave, at 3.1 seconds each way to its 2.6, so the two keep
    // shifting against each other.
    sway(kit::sprite(near, "Sprite/Sora/Swell", {0.3F, 0}).object(), {-0.6F, -0.06F}, 3.1F);

    // The component sits under the root, while its two piles and their walls belong to the boats.
    auto& piles = root.add_child("Sakana_Get_Gloop")
                      .add<Sakana_Get_Gloop>({
                          .hune_gloop = pile,
                          .hune_drop = build_hold(boat, hold),
                          .kobune_gloop = extra_boat.add_child("Kobune_Gloop"),
                          .kobune_drop = build_hold(extra_boat, extra_hold),
                      });
    return {surface, angler, piles, extra_boat, vendor_boat, vendor};
}

}  // namespace fishing
