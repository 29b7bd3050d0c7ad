/*
 * Builds the settings panel, and the language panel beside it, out of kit parts. Each manager is
 * reserved first, because the buttons need a handle to it for their actions, and added last, when
 * the parts that its wiring refers to exist. The rows of the settings panel are measured down from
 * its upper edge, so they keep their places there when the panel grows for the further links.
 */
#include "home/settings/settings_panel.h"

#include <array>

#include "foundation/data/kihon.h"
#include "foundation/language/localized.h"
#include "home/settings/language_serect.h"

namespace home {
namespace {

using namespace foundation;
using engine::call;
using engine::Object;

// From the middle of one link to the middle of the next; a link is 32 high, which leaves a gap of
// 5.
constexpr float link_pitch = 37;

// The answer is the root that carries the manager, so `Btn_Exit`, which hides the manager's own
// object, hides the whole language panel.
Object& build_language_panel(Object& parent) {
    // Each in its own tongue, so that it can be found from any other.
    constexpr std::array names{"English", "日本語", "简体中文", "繁體中文", "한국어"};
    Object& root = parent.add_child("Language_Serect");
    const auto manager = root.reserve<Language_Serect>();
    const auto panel = kit::panel(root, "Languages",
                                  {.title_key = "Settings_Language",
                                   .size = {216, 320},
                                   .on_close = call(manager, &Language_Serect::Btn_Exit)});
    ChoiceButtons choices;
    // The code goes to the handler as it is, counted from 1, while names and faces are counted
    // from 0. Code 1 stands at a height of 112 and code 5 at -40.
    for (int code = 1; code <= std::ssize(names); ++code) {
        const auto button = kit::button(
            panel.body, "Btn_Language_" + std::to_string(code), {0, 150 - static_cast<float>(code) * 38},
            {168, 34},
            {.tone = kit::Tone::light, .action = call(manager, &Language_Serect::Btn_Language, code)});
        button.label.set_text(names.at(code - 1));
        // The faces have to be gathered in the order of the codes, since `mark` finds a face by
        // its index.
        choices.faces.emplace_back(button.face);
    }
    kit::label(panel.body, "Settings_Language_Note", {0, -78}, {190, 28},
               {.size = 10, .color = kit::soft_ink});
    kit::button(panel.body, "Btn_Change", {0, -119}, {132, 40},
                {.key = "Settings_Change", .action = call(manager, &Language_Serect::Btn_Change)});
    Object& loading = kit::blocker(root);
    kit::spinner(loading, {});
    // Stays hidden until `Btn_Change` shows it, just before the scene changes.
    loading.hide();
    root.add<Language_Serect>({.loading = loading, .btn_Sprite_Language = std::move(choices)});
    return root;
}

/// A row with the buttons `name` + "_0" for off and `name` + "_1" for on.
ChoiceButtons build_switch(Object& body, float y, const std::string& name, std::string_view icon,
                           const std::string& key, const std::function<kit::Action(int)>& action) {
    Object& row = kit::image(body, "Cell", {0, y}, {212, 42}).object();
    row.name = key;
    kit::image(row, icon, {-85, 0}, {26, 26});
    kit::label(row, key, {-36, 0}, {62, 20}, kit::dark(14, engine::Align::left));
    // Puts the same number into the button's name and into its action, so that the two cannot
    // drift apart.
    const auto button = [&](int nam, const char* label, float x) -> engine::Image& {
        return kit::button(row, name + "_" + std::to_string(nam), {x, 0}, {48, 32},
                           {.key = label, .tone = kit::Tone::light, .text_size = 13, .action = action(nam)})
            .face;
    };
    // The place in the list is the value of the switch, as `mark` compares the index with 0 or 1.
    // Off therefore comes first here, although it stands to the right of on, at 76 against 25.
    return {{button(0, "Settings_Off", 76), button(1, "Settings_On", 25)}};
}

}  // namespace

// `review_set` is moved into the manager, which calls it when the review button is pressed.
Cregit_Manager& build_settings_panel(Object& canvas, std::function<void()> review_set) {
    Object& holder = canvas.add_child("Cregit_Manager");
    const auto manager = holder.reserve<Cregit_Manager>();
    // The last three links are not in every edition.
    const float height = 270 + (Kihon::state().Lomex8 ? 0 : 3 * link_pitch);
    const auto panel = kit::panel(holder, "Settings",
                                  {.title_key = "Settings_Title",
                                   .size = {244, height},
                                   .on_close = call(manager, &Cregit_Manager::Btn_Exit)});
    // The height is 270 or, with the three further links, 270 + 3 * 37 = 381, which puts the upper
    // edge at 135 or 190.5.
    const float top = height / 2;

    kit::icon_button(panel.body, "Btn_Cr", "", {0, top - 70}, call(manager, &Cregit_Manager::Btn_Cr),
                     {160, 80})
        .add<LocalizedImage>("Logo");
    // Row 0 lies 232 below the upper edge and row 3 lies 343 below it. In the tall panel that is
    // -152.5, or 38 above the lower edge, the same margin that row 0 has in the short one.
    const auto link = [&](int row, const char* name, const char* key, auto handler) -> Object& {
        return kit::button(
                   panel.body, name, {0, top - 232 - static_cast<float>(row) * link_pitch}, {168, 32},
                   {.key = key, .tone = kit::Tone::blue, .text_size = 12, .action = call(manager, handler)})
            .object;
    };
    // Needs no place in the wiring, since the manager never shows or hides this link.
    link(0, "Btn_Terms", "Settings_Terms", &Cregit_Manager::Btn_Terms);
    // The three further links are built in every edition, and `Cregit_Manager::start` switches
    // them off where the panel is short. There the last one would lie at -208, below the lower
    // edge at -135. The language panel hangs on the holder, not on the settings panel's body.
    return holder.add<Cregit_Manager>({
        .canvas = panel.root,
        .review_set = std::move(review_set),
        .language_Serect = build_language_panel(holder),
        .btn_Sprite_Se = build_switch(panel.body, top - 137, "Btn_Se", "Icon_Sound", "Settings_Se",
                                      [&](int nam) { return call(manager, &Cregit_Manager::Btn_Se, nam); }),
        .btn_Sprite_Bgm = build_switch(panel.body, top - 184, "Btn_Bgm", "Icon_Music", "Settings_Bgm",
                                       [&](int nam) { return call(manager, &Cregit_Manager::Btn_Bgm, nam); }),
        .btn_privacy = link(1, "Btn_Privacy", "Settings_Privacy", &Cregit_Manager::Btn_Privacy),
        .btn_review = link(2, "Btn_Review", "Settings_Review", &Cregit_Manager::Btn_Review),
        .btn_language = link(3, "Btn_Language", "Settings_Language", &Cregit_Manager::Btn_Language),
    });
}

}  // namespace home
