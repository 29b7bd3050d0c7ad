/*
 * Turns stage directions into Cue values. Each cue captures copies of references and values, never
 * the Prop or Actor itself, so it can outlive the cast it came from. Only the movements return a
 * tween to wait for; the rest go through effect and take no time.
 */
#include "story/scripts/cast.h"

#include "foundation/ui/animation_tween.h"

namespace story {
namespace {

using engine::Object;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Vec2;
namespace tween = engine::tween;

// Place is Vec2 for move, and float for move_x and move_y.
template <class Place>
Cue movement(engine::Tween (*move)(Object&, Place, float), Ref<Object> object, Place place, float seconds) {
    return {.give = [=](Tark_Story& /*story*/) { return move(*object, place, seconds); },
            .ends_with_line = true};
}

Cue umbrella(Ref<S_Neko_Danbo> box, bool open) {
    return effect([=] { box->Kasa_OnOff(open); });
}

}  // namespace

Cue Prop::at(Vec2 place) const {
    return effect([object = _object, place] { object->position = place; });
}

Cue Prop::to(Vec2 place, float seconds) const {
    return movement(tween::move, _object, place, seconds);
}

Cue Prop::to_x(float x, float seconds) const {
    return movement(tween::move_x, _object, x, seconds);
}

Cue Prop::to_y(float y, float seconds) const {
    return movement(tween::move_y, _object, y, seconds);
}

Cue Prop::pops() const {
    return effect([object = _object] { foundation::pop(*object); });
}

Cue Prop::becomes(engine::Sprite picture) const {
    // The renderer is looked up when the cue is written, not when it plays.
    return effect([figure = _object->get<SpriteRenderer>(), picture] { figure->sprite = picture; });
}

Cue Prop::tinted(engine::Color color) const {
    return effect([figure = _object->get<SpriteRenderer>(), color] { figure->color = color; });
}

Cue Prop::tints_to(engine::Color color, float seconds) const {
    // The tween is started but not returned, so the next cue does not wait for it and the end of a
    // line does not complete it.
    return effect([=, figure = _object->get<SpriteRenderer>()] { tween::color(*figure, color, seconds); });
}

Cue Actor::pose(int nam) const {
    return effect([puppet = _puppet, nam] { puppet->Animatoer_Set(nam); });
}

Cue Actor::bubble(int nam) const {
    return effect([puppet = _puppet, nam] { puppet->Hukidashi_On(nam); });
}

Box_Cat::Box_Cat(S_Neko_Danbo& puppet)
    : Actor(puppet), gets_umbrella(umbrella(puppet, true)), loses_umbrella(umbrella(puppet, false)) {}

}  // namespace story
