#pragma once

#include <string>

#include "engine/draw/particles.h"
#include "story/stage/lighting.h"
#include "story/stage/s_tark.h"

namespace story {

/// Builds the set that every story plays on, and puts puppets and props on it. Places are world units. The
/// backdrop is drawn in its hour's light, and whatever is put on it takes that light.
class Quay {
public:
    Quay(engine::Object& root, Hour hour);

    /// Holds the set and all that is on it.
    engine::Object& whole() const { return _stage; }

    engine::Object& add_stall() const;
    /// The quay at another hour, in sepia: it covers the present while it is shown.
    engine::Object& add_flashback(Hour hour) const;
    /// For a story that is all memory.
    void tint_sepia() const;
    engine::Particles& add_snow() const;

    /// A prop that stands on the ground among the puppets, and one that is in front of them all.
    engine::Object& add_standing_prop(const std::string& picture, engine::Vec2 place) const;
    engine::Object& add_front_prop(const std::string& picture, engine::Vec2 place = {}) const;
    /// A picture laid over the stage as a panel is laid over a comic's: out of the stage's light.
    engine::Object& add_cut_in(const std::string& picture, engine::Vec2 place) const;

    // A puppet needs a place only when its script does not give it one.
    S_Tark_Player& add_player(engine::Vec2 place = {}) const;
    S_Tark_Neko& add_cat(engine::Vec2 place = {}) const;
    S_Tark_Yoppa& add_drunk() const;
    S_Tark_Taisyou& add_master(engine::Vec2 place = {}) const;
    S_Tark_Onnna& add_woman() const;
    S_Tark_OnnnaHuyu& add_winter_woman() const;
    S_Tark_Koneko& add_kitten() const;
    S_Neko_Danbo& add_box_cat(engine::Vec2 place) const;
    Yatai_Hukidashi& add_stall_voice() const;

private:
    engine::Object& _stage;
    Hour _hour;
    Lighting& _lighting;
};

/// Moves every place that a script gives to a puppet, so that it does not hide the face of a close neighbour.
void shift_marks(engine::Object& puppet, engine::Vec2 offset);

template <std::derived_from<S_Tark> Puppet>
Puppet& shifted(Puppet& puppet, engine::Vec2 offset) {
    shift_marks(puppet.object(), offset);
    return puppet;
}

}  // namespace story
