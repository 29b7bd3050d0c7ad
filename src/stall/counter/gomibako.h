#pragma once

#include "engine/draw/animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/ui/animation_tween.h"

namespace stall {

/// The trash bin, which opens and closes around a sushi that is thrown away.
class Gomibako : public engine::Component {
public:
    explicit Gomibako(engine::Animator& animator) : _animator(animator) {}

    void Gomibako_Start() { _animator->set_integer("Ugoki", 2); }

    void Gomibako_End() {
        _animator->set_integer("Ugoki", 1);
        foundation::play_se("Poi");
        _tweener.kill();
        _tweener = foundation::pop(object());
    }

private:
    engine::Ref<engine::Animator> _animator;
    engine::Tween _tweener;
};

}  // namespace stall
