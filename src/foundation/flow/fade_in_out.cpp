/*
 * Fades by moving the alpha of a black image that fills the canvas. `FadeIn_Start` keeps the
 * target's name and darkens; `update` loads that scene once the image is fully black. The image
 * goes with the old scene, so `on_scene_loaded` makes a second one in the new canvas, and `update`
 * thins it out, tells the listeners and destroys it.
 */
#include "foundation/flow/fade_in_out.h"

#include "engine/time/clock.h"
#include "engine/ui/input.h"
#include "foundation/ui/layer_order.h"

namespace foundation {
namespace {

constexpr float fade_time = 0.1F;
constexpr engine::Vec2 image_size{1400, 900};

/// To every object tagged "Screen_Message", once the new scene has faded in.
constexpr engine::Message screen_end{"Screen_End"};

}  // namespace

void FadeInOut::FadeIn_Start(std::string screen_name) {
    _screen_name = std::move(screen_name);
    begin(enumType::In, 0);
}

void FadeInOut::on_scene_loaded() {
    // A scene loaded under a name other than the last one asked for appears at once, without a
    // fade.
    if (engine::scene_name() == _screen_name) begin(enumType::Out, fade_time);
}

void FadeInOut::begin(enumType type, float time) {
    engine::Object& image = engine::find_by_tag("Canvas")->add_child("ImageAnten", {}, image_size);
    image.order = layer_order::scene_fade;
    image.add<engine::Blocker>();
    _image = image.add<engine::Fill>(engine::black.with_alpha(time / fade_time));
    _type = type;
    _time = time;
    _move = true;
}

void FadeInOut::update() {
    // A debug screen may load a scene in mid-fade, and take the image with it.
    if (!_move || !_image) return;
    _time += _type == enumType::In ? engine::delta_time() : -engine::delta_time();
    const float alpha = _time / fade_time;
    _image->color.a = std::clamp(alpha, 0.0F, 1.0F);
    // Frames of 0.04 s give alpha 0.4, 0.8, then 1.2, drawn as 1: the load waits until black is
    // reached.
    if (_type == enumType::In && alpha > 1) {
        _move = false;
        engine::load_scene(_screen_name);
    } else if (_type == enumType::Out && alpha < 0) {
        _move = false;
        _image->object().hide();
        for (const auto& listener : engine::find_all_by_tag("Screen_Message")) listener->send(screen_end);
        _image->object().destroy();
    }
}

}  // namespace foundation
