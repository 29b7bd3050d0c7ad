#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"

namespace story {

enum class Hour { day, dusk, night, winter };

/// The light on the stage: the present hour's, or a memory's while that memory covers the present. After dark
/// the stall's lanterns light whatever is near them.
class Lighting : public engine::Component {
public:
    explicit Lighting(Hour hour) : _hour(hour) {}

    void add_memory(engine::Object& memory, Hour hour) { _memories.push_back({memory, hour}); }
    /// Lights the stage around the object while it is shown, at the hours when its lanterns burn.
    void add_lanterns(engine::Object& stall);

    /// What is drawn at that place in the world is tinted by this.
    engine::Color at(engine::Vec2 place) const;

private:
    struct Memory {
        engine::Ref<engine::Object> object;
        Hour hour;
    };
    Hour _hour;
    std::vector<Memory> _memories;
    engine::Ref<engine::Object> _lanterns;
};

/// Tints its object and all under it by the stage's light where the object stands.
class Lit : public engine::LayerShaper {
public:
    explicit Lit(Lighting& lighting) : _lighting(lighting) {}

    engine::Color light() const { return _lighting->at(object().world_position()); }
    void shape(engine::Layer& layer) const override;

private:
    engine::Ref<Lighting> _lighting;
};

/// Takes away the light that a figure is in from something that hangs from it, such as its speech bubble.
class Unlit : public engine::LayerShaper {
public:
    explicit Unlit(Lit& figure) : _figure(figure) {}
    void shape(engine::Layer& layer) const override;

private:
    engine::Ref<Lit> _figure;
};

}  // namespace story
