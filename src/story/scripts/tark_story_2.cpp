/*
 * Builds the script of story 2, a talk with one fork and a third character who watches from the
 * edge. The base class plays it; `logs_opening` is off, so the first step's line ends aren't
 * logged.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// At step 7 the answers lead to 8 or 9, and `then(10)` makes 8 skip 9. At step 10 the woman's
// three-second move is given with `freely`, so the line begins while she is still moving. Step 18
// does wait: the player's 1.5 seconds and then the woman's 1.5 put three seconds before the
// narrator.
Script script(const Tark_Story_2::Cast& cast) {
    // `set_up` gives `cat` a pose but no position, so it stays where the scene has it.
    const auto& [player, cat, drunk, woman] = cast;
    // clang-format off
    return {.set_up = {player.at({0.02, 0.89}), drunk.at({-0.82, 0.19}), woman.at({-4.26, 2.78}),
                       player.faces_us, cat.sits, drunk.sits, woman.lurks},
            .steps = {
        {0, {player.speaks}, me.says("S2_0")},
        {1, {cat.speaks, cat.sits_turned}, tama.says("S2_1")},
        {2, {drunk.speaks, cat.sits}, uncle.says("S2_2")},
        {3, {player.speaks}, me.says("S2_3", "S2_4").at_line(1, {player.falls_silent})},
        {4, {drunk.speaks}, uncle.says("S2_5")},
        {5, {player.exclaims, cat.exclaims, cat.sits_turned}, me.says("S2_6")},
        {6, {}, narrator.says("S2_7", "S2_8")},
        {7, {player.wonders}, Choice{{"S2_9", 8}, {"S2_10", 9}}},
        {8, {drunk.speaks}, uncle.says("S2_11").then(10)},
        {9, {drunk.speaks}, uncle.says("S2_12")},
        {10, {drunk.speaks, freely({woman.to_x(-4.05, 3)})}, uncle.says("S2_13")},
        {11, {cat.exclaims, drunk.laughs}, tama.says("S2_14")},
        {12, {drunk.speaks, drunk.laughs}, uncle.says("S2_15", "S2_16")},
        {13, {drunk.walks_left, drunk.to_y(-0.07, 0.5), drunk.to_x(-7.15, 3), cat.speaks},
             tama.says("S2_17")},
        {14, {player.wonders}, me.says("S2_18")},
        {15, {cat.speaks, cat.sits}, tama.says("S2_19")},
        {16, {player.speaks, woman.peeps}, me.says("S2_20")},
        {17, {}, narrator.says("S2_21")},
        {18, {player.walks_left, player.to_x(-2.01, 1.5), player.faces_away, woman.to_y(5.44, 1.5),
              player.faces_us, player.wonders},
             narrator.says("S2_22", "S2_23", "S2_24", "S2_25").at_line(1, {player.falls_silent})},
        {19, {}, The_End()},
    }, .logs_opening = false};
    // clang-format on
}

}  // namespace

Tark_Story_2::Tark_Story_2(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
