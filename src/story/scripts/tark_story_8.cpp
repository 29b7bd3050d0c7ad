/*
 * Describes one story as data: where four puppets start, then numbered steps that pair stage cues
 * with spoken lines, a choice or the end. The constructor hands the finished table to the base
 * class, so a change to the plot is a change to the table.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// The woman's marks build on one another: from (-4.26, 2.83) step 1 takes her to (-3.26, 0.66),
// step 3 to y -0.32 and step 11 to x -2.72, beside the cat at -2.22 for the hug in step 13. Move
// the cat and her last mark must follow. Both answers of step 14 name step 15, so that number must
// change too if steps are inserted before it.
Script script(const Tark_Story_8::Cast& cast) {
    // Bound by position, so the names must keep the order of Cast's members.
    const auto& [player, cat, woman, master] = cast;
    // clang-format off
    return {.set_up = {player.at({5.14, -0.35}), woman.at({-4.26, 2.83}), cat.at({-2.22, -0.31}),
                       master.at({5.22, -0.27}), player.faces_us, cat.faces_left, woman.lurks},
            .steps = {
        {0, {cat.faces_us, cat.speaks}, tama.says("S8_0")},
        {1, {woman.walks_right, woman.to_x(-3.26, 1), woman.walks_to_us, woman.to_y(0.66, 2), woman.faces_us,
             woman.exclaims, cat.faces_away},
            shiori.says("S8_1")},
        {2, {cat.speaks}, tama.says("S8_2")},
        {3, {woman.walks_to_us, woman.to_y(-0.32, 2), woman.speaks, woman.faces_right, cat.faces_left},
            shiori.says("S8_3")},
        {4, {cat.speaks, cat.bows}, tama.says("S8_4")},
        {5, {cat.faces_us, woman.exclaims}, shiori.says("S8_5")},
        {6, {cat.speaks, cat.faces_left}, tama.says("S8_6")},
        {7, {woman.speaks}, shiori.says("S8_7")},
        {8, {woman.speaks, woman.faces_us}, shiori.says("S8_8")},
        {9, {cat.speaks, cat.faces_left}, tama.says("S8_9")},
        {10, {player.walks_left, player.to_x(1.11, 3), player.faces_left, player.exclaims, woman.speaks,
              woman.faces_right},
             shiori.says("S8_10")},
        {11, {woman.walks_right, woman.to_x(-2.72, 0.7), woman.faces_right, woman.cheers},
             shiori.says("S8_11")},
        {12, {woman.speaks, woman.beams}, shiori.says("S8_12").after_each_line({woman.faces_right})},
        {13, {cat.speaks, cat.is_hugged, woman.hugs}, tama.says("S8_13")},
        {14, {player.exclaims, player.walks_left, player.to_x(-1.5, 1), player.faces_left},
             Choice{{"S8_14", 15}, {"S8_15", 15}}},
        {15, {cat.exclaims, cat.faces_right, woman.faces_right}, tama.says("S8_16")},
        {16, {cat.speaks, cat.faces_left}, tama.says("S8_17")},
        {17, {woman.cheers, woman.beams}, shiori.says("S8_18")},
        {18, {cat.speaks, cat.faces_right, woman.faces_us}, tama.says("S8_19")},
        {19, {master.walks_left, master.to_x(0.33, 3.5), master.speaks, master.faces_left},
             gen.says("S8_20")},
        {20, {cat.speaks, cat.faces_right, player.faces_right, woman.faces_right}, tama.says("S8_21")},
        {21, {}, narrator.says("S8_22", "S8_23", "S8_24")},
        {22, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

Tark_Story_8::Tark_Story_8(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
