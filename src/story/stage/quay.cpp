/*
 * Assembles the stage as a tree of objects under one root: scenery, stall, memories, props and
 * puppets. Draw orders from stage_order decide what covers what, and one Lighting on the stage
 * tints what is given a Lit. Builders are const because a Quay holds only references; they still
 * add to the stage, and a second call adds a second object.
 */
#include "story/stage/quay.h"

#include <array>

#include "foundation/ui/kit.h"
#include "story/stage/depth_order.h"

namespace story {
namespace {

using engine::Object;
using engine::Vec2;
namespace kit = foundation::kit;

constexpr auto sepia = engine::Color::hex(0xc89a5a);
// The stall's pieces all sit at its origin, so these heights stand in for their feet when sorting.
// A puppet at y 0.4 gets order 960: in front of the counter, and behind the stools at 970.
constexpr float counter_foot = 0.53F;
constexpr float stools_foot = 0.30F;
/// Puts the umbrella's handle in the master's hand.
constexpr Vec2 umbrella_place{0.14, 0.9};

/// How a puppet looks: its animator, and where its bubble's tail points.
struct Figure {
    // Names the object and also ends the animator's path, so it must match the asset.
    std::string name;
    Vec2 bubble;
    // Keyed by the number given to Animatoer_Set; a pose that is not listed uses the usual place.
    // The cat's bubble, for one, drops from 1.45 to 0.95 in pose 14.
    std::map<int, Vec2> bubble_in_pose;
};

engine::SpriteRenderer& piece(Object& parent, const std::string& picture, int order, Vec2 place = {}) {
    return kit::sprite(parent, "Sprite/Stage/" + picture, place, order);
}

// The hour's number picks the name, so the array must keep the order of the Hour enum. The steps
// take the tree's order, 2000, and so cover a walker, who at y -0.31 has only 1031.
void add_scenery(Object& parent, Hour hour, int backdrop_order) {
    constexpr std::array hours{"Day", "Dusk", "Night", "Winter"};
    const std::string name = hours.at(static_cast<size_t>(hour));
    piece(parent, "Quay_" + name, backdrop_order);
    piece(parent, "Steps_" + name, stage_order::tree);
}

void add_sepia(Object& parent, Hour hour) {
    Object& tint = parent.add_child("Sepia", {}, engine::world_size);
    // Above the trees and front props, but one below the bubbles, so speech keeps its own colours.
    tint.order = stage_order::sepia;
    tint.add<engine::Fill>(sepia.with_alpha(hour == Hour::winter ? 0.14F : 0.28F));
}

// The picture is chosen later by Hukidashi_On. As a child of the speaker, the bubble moves with
// it.
engine::SpriteRenderer& add_bubble(Object& speaker, Vec2 place) {
    auto& bubble = kit::sprite(speaker, "", place, stage_order::bubble);
    bubble.object().name = "Hukidashi";
    return bubble;
}

Object& lit(Object& thing, Lighting& lighting) {
    thing.add<Lit>(lighting);
    return thing;
}

/// The figure stands in the stage's light. Its bubble is not a thing on the stage, so the light does not fall
/// on it.
S_Tark::Wiring dress(Object& body, const Figure& figure, Lighting& lighting) {
    body.add<Depth_Order>();
    auto& light = body.add<Lit>(lighting);
    auto& bubble = add_bubble(body, figure.bubble);
    // Divides by the same light that Lit multiplies in: a red of 0.60 at night comes back to 1.
    // This needs every channel in the light table to stay above zero.
    bubble.object().add<Unlit>(light);
    return {
        .sprite = bubble,
        .animator = body.add<engine::Animator>("Animator/Actor/" + figure.name),
        .bubble_in_pose = figure.bubble_in_pose,
    };
}

// The body must be dressed before the puppet is added, because the puppet's constructor notes the
// bubble's place and hides it.
template <class Puppet>
Puppet& add_puppet(Object& stage, Vec2 place, const Figure& figure, Lighting& lighting) {
    Object& body = stage.add_child(figure.name, place);
    return body.add<Puppet>(dress(body, figure, lighting));
}

}  // namespace

// The lighting is made from the stage, so _stage must stay declared before _lighting.
Quay::Quay(Object& root, Hour hour)
    : _stage(root.add_child("Stage")), _hour(hour), _lighting(_stage.add<Lighting>(hour)) {
    add_scenery(_stage, hour, stage_order::backdrop);
}

Object& Quay::add_stall() const {
    Object& stall = _stage.add_child("Yatai");
    // The same hours as in Lighting::add_lanterns; change both together, or the glow and the light
    // on the figures will disagree.
    if (_hour == Hour::dusk || _hour == Hour::night) piece(stall, "Stall_Light", stage_order::lantern_light);
    _lighting.add_lanterns(stall);
    for (const auto& [picture, order] : {std::pair{"Stall_Back", stage_order::stall_inside},
                                         {"Stall_Front", stage_order::standing_at(counter_foot)},
                                         {"Stools", stage_order::standing_at(stools_foot)}}) {
        // Lit piece by piece, which leaves the glow untinted. The pieces are 1.2 from the
        // lanterns, within the 1.4 that is fully lit.
        lit(piece(stall, picture, order).object(), _lighting);
    }
    return stall;
}

Object& Quay::add_flashback(Hour hour) const {
    Object& flashback = _stage.add_child("Flashback");
    add_scenery(flashback, hour, stage_order::flashback_backdrop);
    add_sepia(flashback, hour);
    // Lighting uses this hour for as long as the flashback is active, so hiding the object also
    // brings back the present's light.
    _lighting.add_memory(flashback, hour);
    return flashback;
}

void Quay::tint_sepia() const {
    add_sepia(_stage, _hour);
}

engine::Particles& Quay::add_snow() const {
    // Born from the roof tops to far above the screen, so that it is in the air at once and keeps coming.
    Object& sky = _stage.add_child("Snow", {0.5F, 11});
    sky.order = stage_order::front_prop;
    return sky.add<engine::Particles>(engine::Particles::Recipe{
        .sprite = engine::sprite("Sprite/Stage/Snowflake"),
        .burst = 110,
        .per_second = 8,
        .area = {360, 480},
        .seconds = {16, 20},
        .speed = {28, 46},
        .direction = {255, 275},
        .scale = {0.6F, 1.2F},
        .spin = {-40, 40},
    });
}

// The order is worked out once, from the given place. Unlike a puppet, the prop is not sorted
// again if it is moved later.
Object& Quay::add_standing_prop(const std::string& picture, Vec2 place) const {
    return lit(piece(_stage, picture, stage_order::standing_at(place.y), place).object(), _lighting);
}

Object& Quay::add_front_prop(const std::string& picture, Vec2 place) const {
    return lit(piece(_stage, picture, stage_order::front_prop, place).object(), _lighting);
}

Object& Quay::add_cut_in(const std::string& picture, Vec2 place) const {
    return piece(_stage, picture, stage_order::front_prop, place).object();
}

S_Tark_Player& Quay::add_player(Vec2 place) const {
    return add_puppet<S_Tark_Player>(_stage, place, {"Player", {0, 2.05}, {{12, {0.1, 1.6}}}}, _lighting);
}

S_Tark_Neko& Quay::add_cat(Vec2 place) const {
    return add_puppet<S_Tark_Neko>(
        _stage, place, {"Neko", {0, 1.45}, {{9, {0, 1.75}}, {10, {0, 1.75}}, {14, {0, 0.95}}}}, _lighting);
}

S_Tark_Yoppa& Quay::add_drunk() const {
    return add_puppet<S_Tark_Yoppa>(_stage, {}, {"Yoppa", {0, 2.05}}, _lighting);
}

S_Tark_Taisyou& Quay::add_master(Vec2 place) const {
    return add_puppet<S_Tark_Taisyou>(_stage, place, {"Taisyou", {0, 2.15}, {{10, {-0.1, 1.8}}}}, _lighting);
}

S_Tark_Onnna& Quay::add_woman() const {
    return add_puppet<S_Tark_Onnna>(_stage, {}, {"Onnna", {0, 2.05}}, _lighting);
}

S_Tark_OnnnaHuyu& Quay::add_winter_woman() const {
    return add_puppet<S_Tark_OnnnaHuyu>(_stage, {}, {"OnnnaHuyu", {0, 2.05}}, _lighting);
}

S_Tark_Koneko& Quay::add_kitten() const {
    return add_puppet<S_Tark_Koneko>(_stage, {}, {"Koneko", {0, 0.7}}, _lighting);
}

S_Neko_Danbo& Quay::add_box_cat(Vec2 place) const {
    Object& box = _stage.add_child("Danbo", place);
    // The umbrella's place is meant for the stage, but it hangs from the box, so the box's place
    // is taken off. With the box at x 1 the offset is -0.86, which lands at 0.14 again.
    auto& umbrella =
        kit::sprite(box, "Sprite/Actor/Danbo/Kasa", umbrella_place - place, stage_order::front_prop);
    return box.add<S_Neko_Danbo>(dress(box, {"Danbo", {0.15, 1.1}}, _lighting), umbrella.object());
}

// Has no animator, so poses are ignored, and no Lit, so its bubble needs no Unlit.
Yatai_Hukidashi& Quay::add_stall_voice() const {
    Object& voice = _stage.add_child("Yatai_Hukidashi", {0.02, 1.5});
    return voice.add<Yatai_Hukidashi>({.sprite = add_bubble(voice, {})});
}

// Slips a new parent at the offset between the puppet and its old one, so a mark at x 1.11 with an
// offset of 0.3 lands at 1.41. Sorting and light read the world position and follow. The puppet
// must already have a parent, and a second call adds to the first.
void shift_marks(Object& puppet, Vec2 offset) {
    puppet.set_parent(puppet.parent()->add_child("Shifted", offset));
}

}  // namespace story
