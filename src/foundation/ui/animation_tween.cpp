/*
 * Builds the tweens that scale objects, pose a caption's letters and count numbers. Both letter
 * effects go through animate_letters(), which starts each letter's clock 0.07 s after the one
 * before, and use share() to turn that clock into progress from 0 to 1. The callbacks hold
 * references to the object or text, so they must not run once it is gone.
 */
#include "foundation/ui/animation_tween.h"

#include "foundation/language/localized.h"

namespace foundation {
namespace {

using engine::Ease;
using engine::eased;
using engine::Text;
using engine::Tween;
namespace tween = engine::tween;

constexpr float letter_stagger = 0.07F;

/// How far a stretch of `length` seconds that begins at `from` has got by `time`.
float share(float time, float from, float length) {
    // Clamping holds a letter in its first pose while its time is still negative, and in its last
    // pose afterwards. The length is a divisor, so it must be above zero.
    return std::clamp((time - from) / length, 0.0F, 1.0F);
}

/// Poses every letter by its own clock, at once and then each frame.
template <class Pose>
Tween animate_letters(Text& caption, float seconds_each, Pose pose) {
    const int letters = caption.letter_count();
    // Five letters of 1.4 s each need 4 * 0.07 + 1.4 = 1.68 s, which is when the last one
    // finishes. For an empty caption max() keeps the stagger from going below zero.
    const float seconds = static_cast<float>(std::max(letters - 1, 0)) * letter_stagger + seconds_each;
    const auto apply = [&caption, letters, seconds, pose](float t) {
        for (int i = 0; i < letters; ++i)
            pose(caption.letter(i), t * seconds - static_cast<float>(i) * letter_stagger);
    };
    // Without this the letters could be drawn at rest before the tween's first step.
    apply(0);
    return tween::progress(caption, seconds, apply);
}

}  // namespace

Tween Animation_Tween::Poyon_Start(engine::Object& obj, float scale_big, float scale_small, float time) {
    return tween::sequence(
        obj, {tween::scale(obj, scale_big, time), tween::scale(obj, scale_small, time).ease(Ease::out_quad)});
}

Tween pop_within(engine::Object& object, engine::Vec2 rest, engine::Rect room) {
    constexpr float swollen = 1.2F;
    // Swollen about p, a side at s from it stands at p + 1.2 (s - p).
    const auto pivot = [](float middle, float half, float low, float high) {
        // The bounds come from solving that for p. In a room from -100 to 100, a box with middle
        // 80 and half 18 has its right side at 98, so p must be at least (117.6 - 100) / 0.2 = 88;
        // swollen about 88, that side lands on 100.
        const float least = (swollen * (middle + half) - high) / (swollen - 1);
        const float most = (swollen * (middle - half) - low) / (swollen - 1);
        // The bounds cross when the swollen box is larger than the room. std::clamp must not be
        // given crossed bounds, so the room's middle serves instead.
        return least <= most ? std::clamp(middle, least, most) : (low + high) / 2;
    };
    const engine::Vec2 half = object.size / 2;
    const engine::Vec2 about{pivot(rest.x, half.x, room.min.x, room.max.x),
                             pivot(rest.y, half.y, room.min.y, room.max.y)};
    return Animation_Tween::Poyon_Start(object, swollen, 1, 0.1F).on_update([&object, rest, about] {
        object.position = about + (rest - about) * object.scale.x;
    });
}

Tween bounce_letters_in(Text& caption) {
    constexpr float hop_seconds = 1.4F;
    return animate_letters(caption, hop_seconds, [](Text::Letter& letter, float time) {
        const float appeared = share(time, 0, 0.7F);
        const float scale = engine::mix(0.7F, 1.0F, eased(Ease::out_back, appeared));
        letter.offset = {0, 30 * eased(Ease::out_flash, share(time, 0, hop_seconds))};
        letter.alpha = eased(Ease::out_quad, appeared);
        letter.scale = {scale, scale};
    });
}

Tween turn_letters_in(Text& caption, float turn_seconds, float rest_seconds) {
    constexpr float glint_seconds = 0.4F;
    constexpr engine::Color glint{1, 1, 0.8F, 1};
    const float glint_from = turn_seconds + rest_seconds;
    return animate_letters(
        caption, glint_from + glint_seconds, [=, ink = caption.color](Text::Letter& letter, float time) {
            // Halfway through the turn out_quad gives 0.75, so the angle is 67.5 degrees and the
            // width about 0.92.
            letter.scale.x =
                std::sin(engine::radians(90 * eased(Ease::out_quad, share(time, 0, turn_seconds))));
            letter.color =
                engine::mix(ink, glint, eased(Ease::out_flash, share(time, glint_from, glint_seconds)));
        });
}

Tween count_text(Text& text, int from, int to, float seconds) {
    return tween::count(text, from, to, seconds, [&text](int value) { text.set_text(thousands(value)); })
        .ease(Ease::out_quad);
}

}  // namespace foundation
