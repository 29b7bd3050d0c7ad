#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/time/tween.h"

// The notation that the stories are written in. A step is its number, its staging and its words:
//
//     {4, {player.walks_away, player.to({-0.8, 0.25}, 1), player.sits}, tama.says("S0_4")},
//     {9, {player.frets}, Choice{{"S0_9", 10}, {"S0_10", 11}}},
//
// A staging runs from left to right, and the words come when it is over. A movement or a pause holds up all
// that follows it; every other cue takes no time.
namespace story {

class Tark_Story;

/// One stage direction.
struct Cue {
    /// Answers with the tween that the next cue must wait for, if any.
    std::function<engine::Tween(Tark_Story&)> give;
    /// The end of a line completes it, if it is still under way.
    bool ends_with_line = false;
};
using Staging = std::vector<Cue>;

/// Whatever has no cue of its own.
Cue effect(std::function<void()> action);
/// On real time.
Cue pause(float seconds);
Cue fade_out(float seconds);
Cue fade_in(float seconds);
Cue clear_bubbles();
/// Runs beside what follows. The end of a line completes the movement that is under way.
Cue meanwhile(Staging staging);
/// Runs beside what follows, at its own pace whatever the reader's.
Cue freely(Staging staging);

/// Lines of one speaker, by their keys.
struct Talk {
    std::optional<std::string> name;
    std::string voice;
    std::vector<std::string> lines;
    std::optional<int> next;
    std::map<int, Staging> line_starts;
    Staging line_ends;

    /// Goes on at that step, and not at the one after this.
    Talk then(int step) const;
    /// Staged as the line of that index begins.
    Talk at_line(int index, Staging staging) const;
    Talk after_each_line(Staging staging) const;
};

struct Speaker {
    const char* name;  ///< A key; narration has none.
    const char* voice;

    template <class... Keys>
    Talk says(Keys... keys) const {
        return {name ? std::optional<std::string>(name) : std::nullopt, voice, {keys...}};
    }
};

inline constexpr Speaker narrator{nullptr, "Kaiwa_1"};
inline constexpr Speaker stomach{nullptr, "OnakaNaru"};
inline constexpr Speaker me{"Name_0", "Kaiwa_0"};
inline constexpr Speaker gen{"Name_2", "Kaiwa_5"};
inline constexpr Speaker tama{"Name_3", "Kaiwa_2"};
inline constexpr Speaker tama_unnamed{"Name_1", "Kaiwa_2"};
inline constexpr Speaker uncle{"Name_4", "Kaiwa_3"};
inline constexpr Speaker shiori{"Name_5", "Kaiwa_4"};
inline constexpr Speaker shiori_unnamed{"Name_1", "Kaiwa_4"};

/// A button of a choice, and the step that it leads to.
struct Answer {
    std::string label;
    int step = 0;
};
using Choice = std::vector<Answer>;

struct The_End {};

struct Step {
    int number = 0;
    Staging staging;
    std::variant<Talk, Choice, The_End> words;
};

struct Script {
    Staging set_up;
    std::vector<Step> steps;
    /// Whether the line ends of step 0 go to the debug log.
    bool logs_opening = true;
};

}  // namespace story
