/*
 * Builds the script of story 5, which has no choices, so its steps run from 0 to 6 in plain order.
 * The base class plays it without logging the opening.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// Step 0 is told while `stage` is hidden, and step 1 shows it under a two-second `fade_in`. The
// last step has staging of its own: `master` walks in under `freely`, so `The_End` doesn't wait
// for the 2.5 seconds of that walk.
Script script(const Tark_Story_5::Cast& cast) {
    // `box` and `kitten` take turns: step 2 empties the box as the kitten appears, and step 5
    // hides the kitten before the box moves again.
    const auto& [master, box, woman, kitten, stage] = cast;
    // clang-format off
    return {.set_up = {stage.vanishes, woman.at({-0.37, 0.46}), kitten.at({0.17, 0.46}), kitten.vanishes},
            .steps = {
        {0, {}, shiori_unnamed.says("S5_0", "S5_1", "S5_2", "S5_3")},
        {1, {fade_in(2), stage.appears, woman.crouches, box.looks_left, pause(1)},
            shiori_unnamed.says("S5_4")},
        {2, {woman.walks_right, woman.to_x(3.44, 4), box.clambers, woman.sobs, pause(1), box.is_empty,
             kitten.appears, kitten.walks_right, woman.sobs, kitten.to_x(2.38, 3), kitten.looks_up, pause(1),
             woman.looks_back, woman.speaks},
            shiori_unnamed.says("S5_5")},
        {3, {kitten.wonders, kitten.mews}, tama.says("S5_6")},
        {4, {woman.speaks, kitten.looks_up},
            shiori_unnamed.says("S5_7")
                .after_each_line({clear_bubbles(), woman.walks_right, freely({woman.to_x(7, 5)})})},
        {5, {pause(2), kitten.walks_left, kitten.to_x(0.12, 3), kitten.vanishes, box.clambers, pause(1),
             box.looks_left, box.wonders},
            tama.says("S5_8", "S5_9").at_line(1, {box.speaks})},
        {6, {master.walks_right, freely({master.to_x(-3.09, 2.5), master.faces_right})}, The_End()},
    }, .logs_opening = false};
    // clang-format on
}

}  // namespace

Tark_Story_5::Tark_Story_5(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
