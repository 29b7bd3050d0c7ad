#pragma once

#include "engine/draw/animator.h"
#include "engine/draw/particles.h"

namespace stall {

/// Whoever sits on one seat: fades in, waits, eats or fumes, and fades out.
class Kyaku_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Animator> animator;  ///< Its object is hidden while nobody is there.
        engine::Ref<engine::Particles> particleSystem;
        // Laid over the eating figure: the chopsticks in the figure's own frame, and what was served at their
        // tips.
        engine::Ref<engine::SpriteRenderer> chopsticks;
        engine::Ref<engine::SpriteRenderer> held;
    };
    explicit Kyaku_Pre(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The next customer's look, which is not seen before `Seki_In`.
    void Kyaku_Set(int nam) { _ani_nam = nam; }
    int Get_Ani_Nam() const { return _ani_nam; }

    /// The tween ends when the customer is fully there.
    engine::Tween Seki_In();
    void Seki_Out();

    /// An angry customer stays angry.
    void Anime_Taiki();
    /// Eats the sushi of that id, or drinks the tea.
    void Anime_Eat(int item);
    void Anime_Okoru();
    void Particle_Start() { _wiring.particleSystem->play(); }

private:
    void update() override;

    Wiring _wiring;
    engine::Tween _fade;
    int _ani_nam = 0;
    int _eaten = -1;  ///< What was served last.
    // What the overlay was last drawn for.
    engine::Sprite _drawn_frame;
    int _drawn_item = -1;
    bool _oko_chk = false;
};

}  // namespace stall
