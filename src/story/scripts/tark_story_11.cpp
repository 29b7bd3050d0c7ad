/*
 * Builds the script of story 11, which ends in a chase that repeats for as long as the story stays
 * on screen, and chooses the scene that follows. The chase lives outside the script: a cue in step
 * 10 starts a lap, and the lap's own last cue starts the next. `story_end` is overridden to go to
 * the ending scene when the saved state calls for it.
 */
#include "engine/core/log.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "story/scripts/stories.h"

namespace story {
namespace {

// Both runners share this time, so each pair of movements ends together. Step 10 of the script
// writes its 0.6 out separately and has to be kept equal by hand.
constexpr float leg_seconds = 0.6F;

/// Tama runs round the player, and the master after her.
Staging lap(const Tark_Story_11::Cast& cast) {
    // In each leg the cat's movement is given with `freely` and the master's without, so the list
    // waits for the master alone and the two run side by side. Four legs of 0.6 seconds make a lap
    // of 2.4 seconds.
    const auto& [player, cat, master] = cast;
    const auto cat_to = [&cast](engine::Vec2 place) {
        return freely({cast.s_Tark_Neko.to(place, leg_seconds)});
    };
    // clang-format off
    return {
        player.flusters,
        master.walks_left, cat.walks_left, cat_to({-2.37, -0.25}), master.to({-1.19, -0.48}, leg_seconds),
        cat.walks_right, cat_to({-1.3, -0.24}), master.to({-2.29, -0.2}, leg_seconds),
        master.walks_right, cat_to({-0.15, -0.32}), master.to({-1.19, -0.2}, leg_seconds),
        cat.walks_left, cat_to({-1.26, -0.52}), master.to({-0.2, -0.27}, leg_seconds),
    };
    // clang-format on
}

// Step 10 first brings the cat to (-1.26, -0.52) and the master to (-0.2, -0.27), which are also
// the last places of a lap, so the first lap starts from where later ones do. `chase` must come
// after those movements.
Script script(const Tark_Story_11::Cast& cast, const Cue& chase) {
    const auto& [player, cat, master] = cast;
    // clang-format off
    return {.set_up = {player.at({-1.27, -0.31}), cat.at({-0.24, -0.31}), master.at({1.27, -0.31}),
                       player.faces_right, cat.faces_us, master.faces_left},
            .steps = {
        {0, {master.speaks, master.faces_left}, gen.says("S11_0")},
        {1, {master.speaks, master.holds_out_arm, player.faces_right, cat.faces_right}, gen.says("S11_1")},
        {2, {player.wonders, player.faces_us, cat.faces_left, master.faces_left},
            Choice{{"S11_2", 3}, {"S11_3", 4}}},
        {3, {cat.speaks, cat.smiles, player.faces_right}, tama.says("S11_4").then(5)},
        {4, {cat.speaks, cat.smiles, player.faces_right}, tama.says("S11_5")},
        {5, {cat.speaks, cat.faces_right}, tama.says("S11_6")},
        {6, {master.speaks, master.folds_arms}, gen.says("S11_7")},
        {7, {}, narrator.says("S11_8", "S11_9")},
        {8, {cat.speaks, cat.jumps}, tama.says("S11_10")},
        {9, {master.speaks, master.holds_out_arm}, gen.says("S11_11")},
        {10, {master.walks_left, cat.walks_left, freely({cat.to({-1.26, -0.52}, 0.6)}),
              master.to({-0.2, -0.27}, 0.6), chase},
             tama.says("S11_12")},
        {11, {}, The_End()},
    }};
    // clang-format on
}

}  // namespace

// The base is built before `_lap`, which is no trouble because the cue merely captures `this` and
// reads `_lap` when step 10 gives it.
Tark_Story_11::Tark_Story_11(Wiring wiring, const Cast& cast)
    : Tark_Story(std::move(wiring), script(cast, effect([this] { guruguru_start(); }))), _lap(lap(cast)) {
    // This closes the loop, and it has to be the last cue so that a new lap begins after the
    // fourth leg.
    _lap.push_back(effect([this] { guruguru_start(); }));
}

void Tark_Story_11::guruguru_start() {
    perform({freely(_lap)});
}

void Tark_Story_11::story_end() {
    const bool ending = foundation::Game_Data::state().Ending_Start;
    // The ending branch doesn't touch `AD_Inter`, so an advertisement that is due stays due. The
    // other branch leaves hiding the controls to the base class.
    engine::log::info(ending ? "エンディング：True" : "エンディング：False");
    if (ending) {
        hide_controls();
        foundation::Data_Manager::ScreenChange(foundation::scenes::ending);
    } else {
        Tark_Story::story_end();
    }
}

}  // namespace story
