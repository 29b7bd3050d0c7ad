/*
 * Describes one story as data, from the master's entrance with a letter to the woman's leaving,
 * and gives it to the base class to play. The steps are numbered, and the one choice sends the
 * story down either of two replies that meet again.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// Step 10 leads to 11 or 12. Step 11 needs its jump to 13, or the first answer would also get the
// reply meant for the second. The letter waits hidden at (1.36, 0.25), near x 1.42 where the
// master stops in step 0, so the two marks belong together when step 4 tosses it.
Script script(const Tark_Story_9::Cast& cast) {
    // Bound by position, and here the master comes before the woman, so this line can't be copied
    // between stories.
    const auto& [player, cat, master, woman, letter] = cast;
    // clang-format off
    return {.set_up = {player.at({0.5, -0.31}), master.at({7, -0.27}), woman.at({-1.28, -0.31}),
                       cat.at({-0.37, -0.31}), letter.at({1.36, 0.25}), letter.vanishes, player.faces_right,
                       cat.faces_right, woman.faces_right},
            .steps = {
        {0, {master.walks_left, master.to_x(1.42, 4), master.speaks, master.folds_arms}, gen.says("S9_0")},
        {1, {cat.speaks}, tama.says("S9_1")},
        {2, {master.speaks, woman.hangs_head},
            gen.says("S9_2", "S9_3").at_line(1, {master.cheers, master.folds_arms})},
        {3, {woman.speaks, woman.faces_right}, shiori.says("S9_4")},
        {4, {letter.appears, master.tosses, letter.to({0.83, -0.29}, 0.3), master.speaks, master.faces_left},
            gen.says("S9_5")},
        {5, {woman.exclaims, woman.gasps}, shiori.says("S9_6")},
        {6, {woman.speaks, woman.hangs_head, cat.faces_left, player.faces_right}, shiori.says("S9_7")},
        {7, {player.reads, pause(0.5), letter.vanishes}, narrator.says("S9_8", "S9_9")},
        {8, {}, narrator.says("S9_10")},
        {9, {cat.speaks, cat.faces_right}, tama.says("S9_11")},
        {10, {player.wipes_eye, pause(1), player.wonders, player.faces_left},
             Choice{{"S9_12", 11}, {"S9_13", 12}}},
        {11, {cat.speaks, cat.faces_left}, tama.says("S9_14").then(13)},
        {12, {cat.speaks, cat.faces_left}, tama.says("S9_15")},
        {13, {cat.speaks, cat.smiles}, tama.says("S9_16", "S9_17")},
        {14, {cat.faces_left}, narrator.says("S9_18")},
        {15, {woman.speaks, woman.faces_left}, shiori.says("S9_19")},
        {16, {woman.walks_left, woman.to_x(-2.71, 1), woman.speaks, woman.waves}, shiori.says("S9_20")},
        {17, {woman.walks_left, freely({woman.to_x(-7, 2)})}, narrator.says("S9_21")},
        {18, {cat.faces_right, player.faces_us, master.faces_left}, narrator.says("S9_22", "S9_23")},
        {19, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

// The cast is read while the arguments are built, so it must be filled before the story is
// constructed.
Tark_Story_9::Tark_Story_9(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
