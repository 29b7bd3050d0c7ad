/*
 * Plays one seat's customer through the animator's integer Ugoki: 0 waits, 1 eats, 2 is angry.
 * While eating, update lays chopsticks and food over the figure, chosen by the name of the frame
 * on show. The seat is reused, so Seki_In resets what the previous customer left behind.
 */
#include "stall/customers/kyaku_pre.h"

#include "foundation/data/pictures.h"
#include "stall/counter/piece.h"
#include "stall/customers/order.h"

namespace stall {
namespace {

constexpr float fade_seconds = 1;
constexpr int eating = 1;

/// Where a served item lies in the figure's hand, in canvas units from its pivot.
struct Hold {
    engine::Vec2 place;
    float scale, angle;
};
constexpr Hold sushi_hold{{-8, 30.5F}, 0.34F, 12};
constexpr Hold cup_hold{{-13, 22}, 0.4F, -15};

}  // namespace

engine::Tween Kyaku_Pre::Seki_In() {
    engine::Animator& figure = *_wiring.animator;
    // A fade-out still running would hide the newcomer when it completes.
    _fade.kill();
    _oko_chk = false;
    _eaten = -1;
    figure.set_controller("Animator/Kyaku/" + std::to_string(_ani_nam));
    // Transparent before being shown, so the figure does not flash up at full strength.
    figure.renderer().color.a = 0;
    figure.object().show();
    return _fade = engine::tween::fade(figure.renderer(), 1, fade_seconds);
}

void Kyaku_Pre::Seki_Out() {
    _fade = engine::tween::fade(_wiring.animator->renderer(), 0, fade_seconds).on_complete([this] {
        _wiring.animator->object().hide();
    });
}

void Kyaku_Pre::Anime_Taiki() {
    if (!_oko_chk) _wiring.animator->set_integer("Ugoki", 0);
}

void Kyaku_Pre::Anime_Eat(int item) {
    _eaten = item;
    _wiring.animator->set_integer("Ugoki", eating);
}

void Kyaku_Pre::update() {
    const engine::SpriteRenderer& figure = _wiring.animator->renderer();
    engine::SpriteRenderer& chopsticks = *_wiring.chopsticks;
    engine::SpriteRenderer& held = *_wiring.held;
    // Pose and colour are copied ahead of the early return, because they can change, as in a fade,
    // while the frame stays the same.
    chopsticks.pose = figure.pose;
    chopsticks.color = held.color = figure.color;
    // _eaten keeps the last item after the meal, so the animator's value has to agree.
    const bool eats = _wiring.animator->value() == eating && _eaten >= 0;
    const engine::Sprite& frame = eats ? figure.sprite : nullptr;
    if (frame == _drawn_frame && _eaten == _drawn_item) return;
    _drawn_frame = frame;
    _drawn_item = _eaten;

    // Without a frame the name is empty and matches no ending, which clears both overlays.
    const std::string_view name = frame ? std::string_view(frame->path) : "";
    const bool bite = name.ends_with("_bite");
    const bool chew = name.ends_with("_chew") || name.ends_with("_munch");
    // Tea is raised in the bare hand; a sushi is taken up with the chopsticks.
    const bool tea = _eaten == otya_nam;
    // A sushi bite shows chopsticks and sushi, a chew the chopsticks alone; a tea bite shows just
    // the cup.
    chopsticks.sprite =
        tea || !(bite || chew)
            ? nullptr
            : engine::sprite("Sprite/Kyaku", bite ? "Kyaku_Chopsticks_Bite" : "Kyaku_Chopsticks_Chew");
    held.sprite = !bite ? nullptr : tea ? tea_sprite() : foundation::sushi_picture(_eaten);
    const Hold& hold = tea ? cup_hold : sushi_hold;
    engine::Object& in_hand = held.object();
    in_hand.position = hold.place / engine::canvas_units_per_world_unit;
    in_hand.scale = {hold.scale, hold.scale};
    in_hand.angle = hold.angle;
}

void Kyaku_Pre::Anime_Okoru() {
    // Blocks Anime_Taiki, which would otherwise set Ugoki back to 0.
    _oko_chk = true;
    _wiring.animator->set_integer("Ugoki", 2);
}

}  // namespace stall
