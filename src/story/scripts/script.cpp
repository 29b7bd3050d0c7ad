/*
 * Builds the cues that belong to no single prop, and the variants of a Talk. A cue answers with a
 * tween, and an empty one leaves nothing to wait for; at_once supplies that for every cue here
 * except pause.
 */
#include "story/scripts/script.h"

#include "story/scripts/tark_story.h"

namespace story {
namespace {

Cue at_once(std::function<void(Tark_Story&)> action) {
    return {[action = std::move(action)](Tark_Story& story) {
        action(story);
        return engine::Tween();
    }};
}

}  // namespace

Cue effect(std::function<void()> action) {
    return at_once([action = std::move(action)](Tark_Story& /*story*/) { action(); });
}

Cue pause(float seconds) {
    return {[=](Tark_Story& story) { return engine::tween::pause(story, seconds).real_time(); }};
}

Cue fade_out(float seconds) {
    // Starts the fade without waiting for it; a script that needs the black first adds a pause.
    return at_once([=](Tark_Story& story) { story.Anten_Start(seconds); });
}

Cue fade_in(float seconds) {
    return at_once([=](Tark_Story& story) { story.Anten_End(seconds); });
}

Cue clear_bubbles() {
    return at_once(&Tark_Story::hukidashi_kesu);
}

Cue meanwhile(Staging staging) {
    return at_once([staging = std::move(staging)](Tark_Story& story) { story.perform(staging); });
}

Cue freely(Staging staging) {
    // Clears the flag on these cues only; a meanwhile nested among them keeps the flags of its own
    // staging.
    for (Cue& cue : staging) cue.ends_with_line = false;
    return meanwhile(std::move(staging));
}

Talk Talk::then(int step) const {
    // Works on a copy, so calls can be chained and the Talk they start from stays unchanged.
    Talk talk = *this;
    talk.next = step;
    return talk;
}

Talk Talk::at_line(int index, Staging staging) const {
    Talk talk = *this;
    // A second staging for the same index replaces the first.
    talk.line_starts[index] = std::move(staging);
    return talk;
}

Talk Talk::after_each_line(Staging staging) const {
    Talk talk = *this;
    talk.line_ends = std::move(staging);
    return talk;
}

}  // namespace story
