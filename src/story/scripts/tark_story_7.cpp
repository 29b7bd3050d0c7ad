/*
 * Builds the script of story 7, a quiet talk between two characters with one fork near the end.
 * The base class plays it with nothing added.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// The answers of step 7 lead to 8 or 9, which share their staging and meet at 10. In step 11 the
// cat's half-second move is given with `freely`, so it goes on beside the player's walk, whose
// three parts take 1 + 1 + 2 = 4 seconds before the narrator begins.
Script script(const Tark_Story_7::Cast& cast) {
    // `set_up` turns the two without placing them, so their starting positions are those of the
    // scene.
    const auto& [player, cat] = cast;
    // clang-format off
    return {.set_up = {player.faces_us, cat.faces_us},
            .steps = {
        {0, {}, narrator.says("S7_0", "S7_1")},
        {1, {player.faces_right, player.speaks}, me.says("S7_2")},
        {2, {cat.faces_left, cat.speaks}, tama.says("S7_3")},
        {3, {cat.smiles, cat.speaks}, tama.says("S7_4")},
        {4, {cat.faces_us, cat.speaks}, tama.says("S7_5")},
        {5, {player.faces_right, player.wonders}, me.says("S7_6")},
        {6, {cat.faces_away, cat.speaks},
            tama.says("S7_7", "S7_8", "S7_9").at_line(1, {cat.faces_us}).at_line(2, {cat.faces_left})},
        {7, {player.walks_right, player.to_x(0.3, 1), player.pats, player.wonders},
            Choice{{"S7_10", 8}, {"S7_11", 9}}},
        {8, {player.walks_left, player.to_x(-0.02, 1), cat.faces_left, cat.speaks, player.faces_right},
            tama.says("S7_12").then(10)},
        {9, {player.walks_left, player.to_x(-0.02, 1), cat.faces_left, cat.speaks, player.faces_right},
            tama.says("S7_13")},
        {10, {cat.faces_away, cat.speaks}, tama.says("S7_14")},
        {11, {player.walks_left, cat.faces_away, freely({cat.to_y(0.25, 0.5), cat.sits}),
              player.to_x(-2.93, 1), player.walks_away, player.to_y(0.88, 1), player.walks_right,
              player.to_x(-0.11, 2), player.faces_us},
             narrator.says("S7_15", "S7_16")},
        {12, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

Tark_Story_7::Tark_Story_7(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
