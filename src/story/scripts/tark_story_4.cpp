/*
 * Builds the script of story 4, a short scene around a bucket, with one fork whose branches differ
 * in a single line. The base class plays it without logging the opening.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// The answers of step 7 lead to 8 or 9, and `then(10)` keeps the first branch out of the second.
// In step 2 the pauses and walks come to 2 + 1 + 2 + 1 = 6 seconds before the player's line, with
// the bucket changing after the first walk.
Script script(const Tark_Story_4::Cast& cast) {
    // `bucket` stays hidden until the cat's four-second walk in step 1 is over, and
    // `upright_bucket` is what it turns into in step 2. `cat` starts at x 7 and walks to 1.7.
    const auto& [player, cat, bucket, upright_bucket] = cast;
    // clang-format off
    return {.set_up = {player.at({-0.89, -0.19}), cat.at({7, -0.5}), player.faces_away, bucket.vanishes},
            .steps = {
        {0, {cat.speaks}, tama.says("S4_0")},
        {1, {cat.lugs_bucket, cat.to_x(1.7, 4), cat.lies_flat, cat.cheers, bucket.appears},
            tama.says("S4_1")},
        {2, {player.faces_right, player.exclaims, pause(2), player.walks_right, player.to({0.32, -0.58}, 1),
             player.crouches, player.speaks, bucket.becomes(upright_bucket), pause(2), player.walks_right,
             player.to({1.27, -0.58}, 1), player.pats, player.speaks},
            me.says("S4_2")},
        {3, {player.faces_right, cat.faces_us, cat.speaks}, tama.says("S4_3")},
        {4, {player.faces_us}, narrator.says("S4_4")},
        {5, {player.speaks}, me.says("S4_5", "S4_14").at_line(1, {player.pats, cat.faces_left})},
        {6, {cat.faces_left, cat.speaks}, tama.says("S4_6")},
        {7, {player.faces_right, player.wonders}, Choice{{"S4_7", 8}, {"S4_8", 9}}},
        {8, {cat.speaks}, tama.says("S4_9").then(10)},
        {9, {cat.speaks}, tama.says("S4_10")},
        {10, {cat.speaks}, tama.says("S4_11")},
        {11, {player.walks_left, player.to_x(-3.05, 3), player.waves, pause(2), player.walks_left, cat.waves,
              meanwhile({pause(2), cat.faces_left}), player.to_x(-7, 3), cat.faces_us},
             narrator.says("S4_12", "S4_13")},
        {12, {}, The_End()},
    }, .logs_opening = false};
    // clang-format on
}

}  // namespace

Tark_Story_4::Tark_Story_4(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
