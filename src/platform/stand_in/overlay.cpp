#include "platform/stand_in/overlay.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace platform::stand_in {

using engine::Object;
using engine::Vec2;

Object& add_overlay(std::string name, int order) {
    return engine::add_canvas(engine::stage().kept_root(), std::move(name), order);
}

void add_blocker(Object& parent, engine::Color color) {
    Object& blocker = parent.add_child("Blocker", {}, engine::canvas_size);
    blocker.add<engine::Fill>(color);
    blocker.add<engine::Blocker>();
}

Object& add_image(Object& parent, std::string_view sprite, Vec2 place, Vec2 size) {
    Object& image = parent.add_child(std::string(sprite.substr(sprite.rfind('/') + 1)), place, size);
    image.add<engine::Image>(sprite);
    return image;
}

engine::Text& add_text(Object& parent, std::string name, std::string text, Vec2 place, Vec2 size,
                       const engine::TextStyle& style) {
    return parent.add_child(std::move(name), place, size).add<engine::Text>(std::move(text), style);
}

Object& add_button(Object& parent, std::string name, std::string label, Vec2 place, Vec2 size,
                   std::function<void()> action) {
    Object& button = add_image(parent, "Sprite/UI/Button_Blue", place, size);
    button.name = std::move(name);
    button.add<engine::Button>(std::move(action));
    add_text(button, "Text", std::move(label), {0, 2}, size - Vec2{16, 8},
             {.size = 13, .color = engine::white});
    return button;
}

void show_alert(const std::string& title, const std::string& message, const Translate& translate) {
    constexpr int alert_order = 950;
    engine::Object& alert = add_overlay("Alert", alert_order);
    add_blocker(alert, engine::black.with_alpha(0.5F));
    add_image(alert, "Sprite/UI/Card", {}, {232, 148});
    add_text(alert, "Title", title, {0, 50}, {204, 24}, {.size = 15});
    add_text(alert, "Message", message, {0, 6}, {204, 56}, {.size = 12});
    add_button(alert, "Btn_Alert_Ok", translate("HouseAd_Ok"), {0, -46}, {104, 32},
               [&alert] { alert.destroy(); });
}

}  // namespace platform::stand_in
