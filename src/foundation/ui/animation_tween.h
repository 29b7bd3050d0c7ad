#pragma once

#include "engine/draw/text.h"

namespace foundation {

/// The pop that most things in the game greet a change with.
struct Animation_Tween {
    /// To `scale_big` in `time`, then to `scale_small` in `time`. Killing the tween stops either half.
    static engine::Tween Poyon_Start(engine::Object& obj, float scale_big, float scale_small, float time);
};

/// The usual pop: to 1.2 and back to 1, in 0.1 s each.
inline engine::Tween pop(engine::Object& object) {
    return Animation_Tween::Poyon_Start(object, 1.2F, 1, 0.1F);
}

/// The usual pop of an object that rests at `rest`, about the point nearest its middle that keeps its box
/// inside `room` at every size: for a box near an edge of the screen. `rest` and `room` are in the parent's
/// space.
engine::Tween pop_within(engine::Object& object, engine::Vec2 rest, engine::Rect room);

/// A caption's letters hop in one after another. The tween ends with the last letter.
engine::Tween bounce_letters_in(engine::Text& caption);

/// A title's letters turn to face the player one after another, rest, and glint once.
engine::Tween turn_letters_in(engine::Text& caption, float turn_seconds = 1, float rest_seconds = 0.2F);

/// Counts a text from one amount to another, with thousands separators.
engine::Tween count_text(engine::Text& text, int from, int to, float seconds);

}  // namespace foundation
