/*
 * Small components that act once, in start, and a button action, for trying out camera fitting,
 * letter animation, localized text and scene loading. Those that show something expect a Text on
 * their own object and dereference it untested.
 */
#include "foundation/debug/test_components.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/services/device.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "foundation/ui/camera_fitters.h"

namespace foundation {

void test::start() {
    const engine::Vec2 screen = engine::screen_size();
    const engine::Vec2 reference =
        reference_resolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // The camera is changed as well as the text, so the screen itself shows the effect of the
    // printed numbers.
    engine::main_camera()->reference_resolution = reference;
    object().get<engine::Text>()->set_text(
        fmt::format("横：{}/縦：{}/nX：{}/Y:{}", screen.x, screen.y, reference.x, reference.y));
}

void font_test::start() {
    engine::Text& text = *object().get<engine::Text>();
    text.color = engine::black;
    turn_letters_in(text, 0.4F, 1);
}

void Test_Language_Chk::start() {
    object().get<engine::Text>()->set_text(localized("TweetTitle"));
}

void Button_EffectPlay::Play() {
    engine::load_scene(engine::scene_name());
}

void screen_change::start() {
    engine::load_scene("SampleScene");
}

}  // namespace foundation
