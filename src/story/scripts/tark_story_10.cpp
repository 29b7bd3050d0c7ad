/*
 * Builds the script of story 10, a talk among three characters with a single fork. The base class
 * plays it from step 0, and both branches of the fork join again before the end.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// The fork is at step 8. The first answer plays 9 and 10, where `then(13)` jumps over the other
// branch; the second plays 11 and 12 and runs on into 13. Without that jump the first branch would
// go on through the second one's lines.
Script script(const Tark_Story_10::Cast& cast) {
    // `set_up` puts the three at the same places and facings as in story 11. `master` leaves its
    // place at step 5, walking from x 1.27 to 0.45 in one second before it exclaims.
    const auto& [player, cat, master] = cast;
    // clang-format off
    return {.set_up = {player.at({-1.27, -0.31}), cat.at({-0.24, -0.31}), master.at({1.27, -0.31}),
                       player.faces_right, cat.faces_us, master.faces_left},
            .steps = {
        {0, {master.speaks, master.faces_left}, gen.says("S10_0", "S10_1", "S10_2")},
        {1, {master.speaks, master.faces_left, cat.faces_right}, gen.says("S10_3")},
        {2, {master.speaks, master.faces_away, cat.faces_us}, gen.says("S10_4", "S10_5", "S10_6")},
        {3, {master.exclaims, master.folds_arms}, gen.says("S10_7")},
        {4, {master.speaks, master.faces_left, cat.faces_right}, gen.says("S10_8", "S10_9")},
        {5, {master.walks_left, master.to_x(0.45, 1), master.exclaims, master.faces_left},
            gen.says("S10_10", "S10_11")},
        {6, {cat.speaks, cat.boasts, master.recoils}, tama.says("S10_12")},
        {7, {cat.speaks, cat.jumps, master.folds_arms}, tama.says("S10_13")},
        {8, {player.wonders, player.faces_us, cat.faces_us}, Choice{{"S10_14", 9}, {"S10_15", 11}}},
        {9, {cat.speaks, cat.faces_left}, tama.says("S10_16")},
        {10, {master.exclaims, master.faces_left}, gen.says("S10_17", "S10_18").then(13)},
        {11, {cat.speaks, cat.faces_left}, tama.says("S10_19")},
        {12, {master.exclaims, master.faces_left}, gen.says("S10_20", "S10_21")},
        {13, {player.exclaims, player.faces_right}, me.says("S10_22")},
        {14, {cat.wonders, cat.faces_right}, tama.says("S10_23")},
        {15, {master.exclaims, master.scratches_head}, gen.says("S10_24")},
        {16, {}, narrator.says("S10_25", "S10_26")},
        {17, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

Tark_Story_10::Tark_Story_10(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
