#include "platform/stand_in/house_ads.h"

#include <cmath>

#include "engine/ui/button.h"

namespace platform::stand_in {
namespace {

using engine::Color;
using engine::Ease;
using engine::Loop;
using engine::Object;
using engine::Vec2;
namespace tween = engine::tween;

constexpr auto indigo = Color::hex(0x35508f);
constexpr auto soft_ink = Color::hex(0x6f5340);
constexpr Vec2 banner_size{288, 40};
constexpr Vec2 picture_place{0, 70};
constexpr Vec2 foot_place{0, -224};
constexpr float top_row = 234;

/// Stands with its pivot on the place.
engine::SpriteRenderer& add_art(Object& parent, const std::string& name, Vec2 place) {
    return parent.add_child(name, place).add<engine::SpriteRenderer>("Sprite/House_Ads/" + name);
}

engine::Text& add_pill(Object& parent, std::string name, std::string text, Vec2 place, float width) {
    Object& pill = add_image(parent, "Sprite/UI/Pill", place, {width, 22});
    return add_text(pill, std::move(name), std::move(text), {}, {width - 8, 18}, {.size = 10});
}

void sway(const engine::Tween& movement) {
    movement.ease(Ease::in_out_sine).loops(engine::forever, Loop::yoyo).real_time();
}

Object& add_picture(Object& canvas, const std::string& name) {
    add_blocker(canvas, indigo);
    return add_image(canvas, "Sprite/House_Ads/" + name, picture_place);
}

/// The words of the business whose keys begin with `key`, the mark of an ad, and the way out, which it
/// answers.
Object& add_frame(Object& canvas, const Translate& translate, const std::string& key,
                  const std::function<void()>& close) {
    add_image(canvas, "Sprite/House_Ads/Paper", {0, -178});
    add_text(canvas, "Name", translate(key), {0, -140}, {264, 34}, {.size = 22, .color = indigo});
    add_text(canvas, "Line", translate(key + "_Line"), {0, -179}, {264, 40}, {.size = 12, .color = soft_ink});
    add_pill(canvas, "Mark", translate("HouseAd_Mark"), {-116, top_row}, 40);

    Object& button = canvas.add_child("Btn_Ad_Close", {120, top_row}, {40, 40});
    button.add<engine::Button>(close);
    add_image(button, "Sprite/UI/Close", {});
    return button;
}

Object& add_back_button(Object& canvas, const Translate& translate, const std::function<void()>& close) {
    return add_button(canvas, "Btn_Ad_Back", translate("HouseAd_Close"), foot_place, {168, 34}, close);
}

void add_cruise(Object& canvas) {
    Object& night = add_picture(canvas, "Night");
    // Seen from the side, a turning beam shortens and comes out on the other hand.
    sway(tween::scale(add_art(night, "Beam", {72, 77}).object(), {-1, 1}, 2.4F));

    Object& boat = add_art(night, "Boat", {-110, -134}).object();
    tween::move_x(boat, -20, video_seconds).ease(Ease::out_quad).real_time();
    boat.angle = -2;
    sway(tween::rotate(boat, 2, 0.9F));

    Object& swell = add_art(night, "Swell", {24, -142}).object();
    tween::move_x(swell, -24, 1.6F).loops(engine::forever).real_time();
}

}  // namespace

void build_banner_ad(Object& canvas, const Translate& translate, bool at_top) {
    const float height = (engine::canvas_size.y - banner_size.y) / 2;
    Object& banner =
        add_image(canvas, "Sprite/House_Banner/Post", {0, at_top ? height : -height}, banner_size);
    banner.add<engine::Blocker>();
    add_text(banner, "Name", translate("HouseAd_Post"), {14, 6.5F}, {168, 19}, {.size = 13, .color = indigo});
    add_text(banner, "Line", translate("HouseAd_Post_Line"), {14, -8}, {168, 14},
             {.size = 9, .color = soft_ink});
    add_pill(banner, "Mark", translate("HouseAd_Mark"), {121, 0}, 34);
}

void build_interstitial_ad(Object& canvas, const Translate& translate, const std::function<void()>& close) {
    auto& steam = add_art(add_picture(canvas, "Tea"), "Steam", {58, -66});
    sway(tween::move_y(steam.object(), -60, 1.4F));
    sway(tween::fade(steam, 0.45F, 1.4F));
    add_frame(canvas, translate, "HouseAd_Tea", close);
    add_back_button(canvas, translate, close);
}

void build_video_ad(Object& canvas, const Translate& translate, const std::function<void()>& close,
                    std::function<void()> completed) {
    add_cruise(canvas);
    Object& corner_close = add_frame(canvas, translate, "HouseAd_Cruise", close);
    corner_close.hide();
    // Where the way out is going to be, the seconds until it is there.
    auto& countdown = add_pill(canvas, "Countdown", "", corner_close.position, 40);
    Object& back = add_back_button(canvas, translate, close);
    back.hide();

    static constexpr Vec2 bar_size{168, 10};
    Object& bar = add_image(canvas, "Sprite/UI/Bar_Back", foot_place, bar_size);
    Object& fill = add_image(bar, "Sprite/UI/Bar_Fill", {});
    fill.get<engine::Image>()->color = Color::hex(0xffcb3d);

    const auto show = [&fill, &countdown](float played) {
        fill.size = {engine::mix(bar_size.y, bar_size.x, played), bar_size.y};
        fill.position.x = (fill.size.x - bar_size.x) / 2;
        countdown.set_text(std::to_string(std::lround(std::ceil(video_seconds * (1 - played)))));
    };
    show(0);
    tween::progress(canvas, video_seconds, show)
        .real_time()
        .on_complete([&bar, &countdown, &corner_close, &back, completed = std::move(completed)] {
            bar.hide();
            countdown.object().parent()->hide();
            corner_close.show();
            back.show();
            completed();
        });
}

}  // namespace platform::stand_in
