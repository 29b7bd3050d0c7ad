/*
 * Builds the script of story 0 and bends one of its choices by counting refusals. The script is
 * plain data that the base class plays, and steps follow one another by number unless a talk's
 * `then` or an answer names another. The override of `step_for` holds the one piece of state,
 * `_kotowari_cnt`, which decides where a refusal at step 17 leads.
 */
#include "story/scripts/stories.h"

namespace story {
namespace {

// Three refusals are each answered, from this step on, and the question is put again. The fourth is
// overruled.
constexpr int first_refusal = 19;
// Steps 19, 20 and 21 are the replies, each returning to step 17; step 22, just after them, must
// stay the overruling one.
constexpr int answered_refusals = 3;

// At step 9 the answers lead to 10 or 11, and `then(12)` lets 10 pass over 11 so that both meet at
// 12. Accepting at step 17 goes through 18 straight to 25, while a fourth refusal runs through 22,
// 23 and 24, whose single answer leads to 25 as well. Inserting a step shifts these targets and
// `first_refusal` with them.
Script script(const Tark_Story_0::Cast& cast) {
    // The names bind by position, so their order must match that of the members of `Cast`. `cat`
    // starts hidden and `voice` acts in its stead until step 12, which hides the one and shows the
    // other.
    const auto& [player, cat, drunk, voice, sushi] = cast;
    // clang-format off
    return {.set_up = {sushi.vanishes, player.at({-6.5, -0.82}), cat.at({0.5, 0.85}),
                       drunk.at({-7.04, -0.62}), cat.vanishes},
            .steps = {
        {0, {},
            narrator.says("S0_0", "S0_33")
                .at_line(1, {player.walks_right, player.to_x(-1.96, 2), player.faces_right})},
        {1, {player.speaks, player.faces_away}, me.says("S0_1")},
        {2, {player.starves}, stomach.says("S0_2")},
        {3, {player.speaks, player.faces_away}, me.says("S0_3")},
        {4, {player.walks_away, player.to({-0.8, 0.25}, 1), voice.speaks, player.sits},
            tama_unnamed.says("S0_4")},
        {5, {player.wonders}, Choice{{"S0_5", 6}, {"S0_5", 6}, {"S0_5", 6}}},
        {6, {sushi.appears, voice.cheers, sushi.pops()}, tama_unnamed.says("S0_6")},
        {7, {player.exclaims}, me.says("S0_7")},
        {8, {sushi.vanishes, voice.wonders}, tama_unnamed.says("S0_8")},
        {9, {player.frets}, Choice{{"S0_9", 10}, {"S0_10", 11}}},
        {10, {voice.wonders}, tama_unnamed.says("S0_11").then(12)},
        {11, {voice.wonders}, tama_unnamed.says("S0_12")},
        {12, {voice.frets, voice.vanishes, cat.appears, cat.walks_right, cat.to_x(3, 1), cat.cheers,
              cat.boasts},
             tama_unnamed.says("S0_13")},
        {13, {},
             narrator.says("S0_30", "S0_31", "S0_32", "S0_36")
                 .at_line(2, {player.walks_to_us, player.to_y(-0.42, 0.5), player.walks_right,
                              player.to_x(2.43, 2), player.walks_away, player.to_y(0.82, 0.5), player.pats})},
        {14, {drunk.walks_right, drunk.to_x(0, 4), drunk.walks_away, drunk.to_y(0.25, 0.5), drunk.sits},
             uncle.says("S0_14", "S0_15", "S0_16")
                 .at_line(0, {drunk.speaks, cat.faces_us})
                 .at_line(1, {drunk.cheers, drunk.laughs})
                 .at_line(2, {drunk.speaks, drunk.sits, player.flusters})},
        {15, {player.speaks, player.faces_us}, me.says("S0_17")},
        {16, {cat.speaks, cat.faces_left}, tama_unnamed.says("S0_18", "S0_34")},
        {17, {player.wonders, cat.pleads}, Choice{{"S0_19", 18}, {"S0_20", first_refusal}}},
        {18, {cat.speaks, cat.jumps, player.faces_right},
             tama_unnamed.says("S0_26").after_each_line({player.faces_us}).then(25)},
        {19, {cat.speaks, cat.pleads, player.faces_right},
             tama_unnamed.says("S0_21").after_each_line({player.faces_us}).then(17)},
        {20, {cat.speaks, cat.boasts, player.faces_right},
             tama_unnamed.says("S0_22").after_each_line({player.faces_us}).then(17)},
        {21, {cat.speaks, cat.boasts, player.faces_right},
             tama_unnamed.says("S0_23").after_each_line({player.faces_us}).then(17)},
        {22, {drunk.speaks, drunk.laughs, player.faces_us}, uncle.says("S0_24")},
        {23, {}, narrator.says("S0_35")},
        {24, {player.exclaims}, Choice{{"S0_25", 25}}},
        {25, {cat.walks_left, cat.to({0.29, 0.85}, 3), voice.appears, voice.speaks, cat.vanishes},
             tama_unnamed.says("S0_27")},
        {26, {player.walks_left, drunk.sits, meanwhile({player.to({0.05, 0.92}, 3), player.faces_us})},
             narrator.says("S0_28", "S0_29")},
        {27, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

Tark_Story_0::Tark_Story_0(Wiring wiring, const Cast& cast) : Tark_Story(std::move(wiring), script(cast)) {}

int Tark_Story_0::step_for(const Answer& answer) {
    // Answers that lead elsewhere pass through unchanged and don't count as refusals.
    if (answer.step != first_refusal) return answer.step;
    // The old count is used and then raised: refusals one to four give 19 + 0, 19 + 1, 19 + 2 and
    // 19 + 3, which is 22. `std::min` keeps the result from going past that step.
    return first_refusal + std::min(_kotowari_cnt++, answered_refusals);
}

}  // namespace story
