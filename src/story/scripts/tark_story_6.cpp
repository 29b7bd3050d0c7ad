/*
 * Builds the script of story 6, a meeting between the cat and a woman that the player joins late.
 * The base class plays it in order except at one fork, whose answers point at their steps in
 * crossed order.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// At step 11 the first answer leads to 13 and the second to 12, so an answer of 0 plays S6_15 and
// an answer of 1 plays S6_14. Step 12 needs `then(14)` to pass over 13, which runs into 14 by
// itself. Both steps carry the same staging, so a change to one belongs in the other too.
Script script(const Tark_Story_6::Cast& cast) {
    // `woman` is tinted black in `set_up` and turns white over one second in step 1, after the cat
    // has landed. `player` waits at x -7 and walks in at step 10, taking two seconds to reach
    // -4.01.
    const auto& [player, cat, woman] = cast;
    // clang-format off
    return {.set_up = {player.at({-7, 0.26}), woman.at({-4.26, 3.26}), cat.at({-0.78, 0.23}),
                       woman.tinted(engine::black), player.faces_us, cat.sits, woman.lurks},
            .steps = {
        {0, {woman.lurks, woman.to_x(-3.91, 0.7), woman.peeps}, narrator.says("S6_0", "S6_1")},
        {1, {cat.faces_us, cat.to_y(-0.22, 0.3), cat.lands, woman.tints_to(engine::white, 1), cat.walks_left,
             cat.to_x(-2.68, 2), cat.wonders, cat.faces_left},
            tama.says("S6_2")},
        {2, {woman.walks_right, woman.to_x(-2.68, 1), woman.walks_to_us, woman.to_y(1.44, 2), woman.faces_us,
             woman.exclaims, cat.faces_away},
            shiori_unnamed.says("S6_3")},
        {3, {cat.wonders}, tama.says("S6_4")},
        {4, {woman.speaks}, shiori_unnamed.says("S6_5")},
        {5, {cat.exclaims}, tama.says("S6_6")},
        {6, {woman.walks_to_us, woman.to_y(0.84, 1), woman.faces_us, woman.speaks},
            shiori.says("S6_7", "S6_8")},
        {7, {cat.speaks, cat.faces_away}, tama.says("S6_9")},
        {8, {cat.faces_away, woman.speaks}, shiori.says("S6_10")},
        {9, {cat.speaks, cat.faces_away}, tama.says("S6_11")},
        {10, {player.walks_right, player.to_x(-4.01, 2), player.faces_right, cat.faces_left},
             narrator.says("S6_20")},
        {11, {player.wonders}, Choice{{"S6_12", 13}, {"S6_13", 12}}},
        {12, {woman.walks_to_us, woman.to_y(1.13, 2), woman.speaks, woman.faces_us, cat.faces_away},
             shiori.says("S6_14").then(14)},
        {13, {woman.walks_to_us, woman.to_y(1.13, 2), woman.speaks, woman.faces_us, cat.faces_away},
             shiori.says("S6_15")},
        {14, {cat.speaks, cat.faces_left}, tama.says("S6_16")},
        {15, {woman.walks_to_us, woman.to_y(0.5, 1), woman.faces_us, woman.speaks}, shiori.says("S6_17")},
        {16, {woman.walks_away, woman.to_y(5.03, 4), cat.faces_away, player.faces_away},
             narrator.says("S6_18")},
        {17, {}, narrator.says("S6_19")},
        {18, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

Tark_Story_6::Tark_Story_6(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

}  // namespace story
