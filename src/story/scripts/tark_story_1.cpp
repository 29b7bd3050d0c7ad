/*
 * Builds the script of story 1, in which a conversation frames a flashback. Steps 11 and 19 are
 * the two borders of the flashback, and each must undo what the other changes. The base class
 * plays the list as it stands, with no state or override added here.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// The set changes between `fade_out` and `fade_in`, with a pause after the fade so that the swap
// happens in the dark. Step 11 shows `flashback` and `master`, hides `player` and moves `cat` to
// (-2.35, 1.16). Step 19 reverses this and puts `cat` back at (2.24, -0.47), the same place as in
// `set_up`, so the two must be changed together.
Script script(const Tark_Story_1::Cast& cast) {
    // `master` is placed in `set_up` while hidden, so it already stands at (-0.03, 0.87) when step
    // 11 shows it.
    const auto& [player, cat, master, flashback] = cast;
    // clang-format off
    return {.set_up = {flashback.vanishes, player.at({0.94, -0.49}), cat.at({2.24, -0.47}), master.vanishes,
                       master.at({-0.03, 0.87}), player.faces_us, cat.faces_us},
            .steps = {
        {0, {}, narrator.says("S1_0")},
        {1, {player.speaks}, me.says("S1_1")},
        {2, {cat.speaks}, tama_unnamed.says("S1_2")},
        {3, {player.wonders}, Choice{{"S1_3", 4}, {"S1_4", 5}}},
        {4, {cat.speaks, cat.faces_left}, tama_unnamed.says("S1_5").then(6)},
        {5, {cat.speaks, cat.faces_left}, tama_unnamed.says("S1_6")},
        {6, {player.speaks, player.faces_right}, me.says("S1_7")},
        {7, {cat.speaks}, tama.says("S1_8")},
        {8, {player.wonders}, me.says("S1_9")},
        {9, {cat.speaks, cat.faces_us}, tama.says("S1_10")},
        {10, {player.faces_us}, narrator.says("S1_11")},
        {11, {fade_out(1), pause(1), flashback.appears, player.vanishes, master.appears, master.faces_away,
              cat.at({-2.35, 1.16}), cat.faces_us, fade_in(1), pause(2), master.speaks, master.folds_arms},
             gen.says("S1_12")},
        {12, {master.walks_left, master.to_x(-2.59, 1), cat.faces_left, master.to_x(-3.14, 0.7),
              cat.faces_us, master.exclaims, master.faces_right},
             gen.says("S1_13", "S1_14").at_line(1, {cat.faces_left, master.speaks})},
        {13, {cat.speaks}, tama.says("S1_15")},
        {14, {master.speaks}, gen.says("S1_16")},
        {15, {cat.speaks}, tama.says("S1_17")},
        {16, {master.folds_arms}, gen.says("S1_18", "S1_19").at_line(1, {master.faces_right, master.speaks})},
        {17, {cat.cheers, cat.smiles}, tama.says("S1_20")},
        {18, {master.cheers}, gen.says("S1_21")},
        {19, {master.walks_left, cat.faces_left, master.to_x(-7, 2), master.vanishes, fade_out(1), pause(1),
              flashback.vanishes, cat.at({2.24, -0.47}), cat.faces_us, player.appears, player.faces_us,
              fade_in(1), pause(1)},
             tama.says("S1_22")},
        {20, {player.speaks}, me.says("S1_23")},
        {21, {cat.speaks}, tama.says("S1_24")},
        {22, {player.speaks, player.faces_right}, me.says("S1_25")},
        {23, {cat.speaks, cat.boasts}, tama.says("S1_26")},
        {24, {player.walks_right, player.to_x(1.7, 1), player.pats},
             narrator.says("S1_27", "S1_28", "S1_29", "S1_30")},
        {25, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

// The base constructor checks the numbering of the finished list, so a step added in the middle
// means renumbering those after it, along with the `then` and `Choice` targets.
Tark_Story_1::Tark_Story_1(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
