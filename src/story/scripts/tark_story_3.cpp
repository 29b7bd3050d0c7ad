/*
 * Builds the script of story 3, which moves into a flashback at step 9 and ends there. The base
 * class plays the steps in order apart from one fork, and a helper supplies the cue that starts
 * the snow.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// The reference is captured by value, because the cue is kept in the script and runs long after
// this function has returned.
Cue begins_to_fall(const engine::Ref<engine::Particles>& snow) {
    // The alpha is set to 0 so that the fade has a start to rise from, reaching 1 after 1.5
    // seconds. The lambda returns nothing, so the fade isn't handed on to be waited for.
    return effect([snow] {
        snow->play();
        snow->color.a = 0;
        engine::tween::fade(*snow, 1, 1.5);
    });
}

// The answers of step 2 lead to 3 or 4, and both continue at 5. In step 17 the two walks and two
// pauses add up to 1 + 2 + 5 + 5 = 13 seconds before the narrator speaks; the snow starts ahead of
// the second pause, which gives its 1.5-second fade time to finish.
Script script(const Tark_Story_3::Cast& cast) {
    // `master`, `box` and `flashback` are hidden in `set_up` and shown in step 9, when `player`,
    // `cat` and `stall` are hidden. No later step brings those three back.
    const auto& [player, cat, box, master, flashback, snow, stall] = cast;
    // clang-format off
    return {.set_up = {flashback.vanishes, master.at({-6.9, 0.21}), player.faces_us, cat.sits, box.vanishes,
                       master.vanishes},
            .steps = {
        {0, {}, narrator.says("S3_0")},
        {1, {cat.speaks, cat.sits_turned}, tama.says("S3_1")},
        {2, {player.speaks}, Choice{{"S3_2", 3}, {"S3_3", 4}}},
        {3, {cat.speaks, cat.sits}, tama.says("S3_4").then(5)},
        {4, {cat.speaks, cat.sits}, tama.says("S3_5")},
        {5, {player.speaks}, me.says("S3_6")},
        {6, {cat.speaks, cat.sits_turned}, tama.says("S3_7")},
        {7, {player.speaks}, me.says("S3_8", "S3_9").at_line(1, {clear_bubbles(), cat.dozes})},
        {8, {}, narrator.says("S3_10")},
        {9, {fade_out(1), pause(1), flashback.appears, player.vanishes, cat.vanishes, stall.vanishes,
             master.appears, box.appears, master.walks_right, box.shivers, fade_in(1), pause(2)},
            narrator.says("S3_11")},
        {10, {master.walks_right, master.to_x(-0.37, 4), box.looks_left, master.wonders,
              master.scratches_head},
             gen.says("S3_12")},
        {11, {box.exclaims}, tama.says("S3_13")},
        {12, {master.speaks, master.offers_sushi}, gen.says("S3_14")},
        {13, {box.frets}, tama.says("S3_15")},
        {14, {master.wonders},
             gen.says("S3_16", "S3_17", "S3_18")
                 .at_line(1, {clear_bubbles()})
                 .at_line(2, {master.speaks, master.scratches_head})},
        {15, {box.speaks, box.keeps_watch}, tama.says("S3_19")},
        {16, {master.speaks, box.looks_left}, gen.says("S3_20", "S3_21")},
        {17, {master.walks_right, box.droops, master.to_y(1.03, 1), master.to_x(0.95, 2), master.folds_arms,
              box.looks_right, pause(5), box.looks_up, master.holds_out_arm, begins_to_fall(snow),
              box.gets_umbrella, pause(5)},
             narrator.says("S3_22")},
        {18, {box.is_empty, master.carries_kitten, box.loses_umbrella, freely({master.to_x(7.5, 5)})},
             narrator.says("S3_23")},
        {19, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

Tark_Story_3::Tark_Story_3(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
