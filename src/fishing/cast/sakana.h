#pragma once

#include "engine/draw/animator.h"
#include "engine/physics/physics.h"
#include "fishing/catch.h"
#include "fishing/sakana_tenmetu_color.h"

namespace fishing {

/// A fish that patrols left and right until it is hooked, and then dangles by its mouth.
class Sakana : public Sakana_Tenmetu_Color {
public:
    static constexpr const char* tag = "Sakana";

    void Syoki_Set(int sakana, bool tenmetu);
    /// Hangs the fish on the hook.
    void Sakana_Hit(engine::Object& hook);

    Catch as_catch() const { return {_sakana_nam, tenmetu_chk()}; }

private:
    void created() override { object().tag = tag; }
    void update() override { _sakana_move ? swim() : dangle(); }
    void head(bool right);
    void swim();
    void dangle();

    engine::Ref<engine::Animator> _animator = object().get<engine::Animator>();
    engine::Ref<engine::Collider> _collider2D = object().get<engine::Collider>();
    int _sakana_nam = 0;
    bool _sakana_move = true;
    float _speed = 0;
    float _mouth = 0;  ///< How far in front of its middle it is.

    // On the hook:
    float _hanging_angle = 0;
    float _hook_x = 0;
    float _swing = 0;
    float _swing_speed = 0;
};

}  // namespace fishing
