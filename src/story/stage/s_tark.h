#pragma once

#include <map>

#include "engine/draw/animator.h"

namespace story {

/// A puppet of the stories: a figure that takes numbered poses, with a speech bubble over its head.
class S_Tark : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::SpriteRenderer> sprite;  ///< The bubble.
        engine::Ref<engine::Animator> animator;
        /// Where the bubble's tail goes in the poses that take the head away from its usual place.
        std::map<int, engine::Vec2> bubble_in_pose;
    };
    explicit S_Tark(Wiring wiring);

    void Hukidashi_On(int nam);
    void Hukidashi_Off() { _wiring.sprite->object().hide(); }
    /// Does nothing to a puppet without a figure.
    void Animatoer_Set(int nam);

private:
    Wiring _wiring;
    engine::Vec2 _usual_bubble_place;
};

/// The player.
class S_Tark_Player : public S_Tark {
    using S_Tark::S_Tark;
};

/// Tama, the cat.
class S_Tark_Neko : public S_Tark {
    using S_Tark::S_Tark;
};

/// Uncle Tipsy.
class S_Tark_Yoppa : public S_Tark {
    using S_Tark::S_Tark;
};

/// Master Gen.
class S_Tark_Taisyou : public S_Tark {
    using S_Tark::S_Tark;
};

/// Shiori.
class S_Tark_Onnna : public S_Tark {
    using S_Tark::S_Tark;
};

/// Shiori five years ago, in winter clothes.
class S_Tark_OnnnaHuyu : public S_Tark {
    using S_Tark::S_Tark;
};

/// Tama as a kitten.
class S_Tark_Koneko : public S_Tark {
    using S_Tark::S_Tark;
};

/// The stall as a speaker: a bubble with nobody under it.
class Yatai_Hukidashi : public S_Tark {
    using S_Tark::S_Tark;
};

/// The kitten in her cardboard box, and the umbrella that is held over it.
class S_Neko_Danbo : public S_Tark {
public:
    S_Neko_Danbo(Wiring wiring, engine::Object& kasa_obj);

    void Kasa_OnOff(bool chk) { _kasa_obj->set_active(chk); }

private:
    engine::Ref<engine::Object> _kasa_obj;
};

}  // namespace story
