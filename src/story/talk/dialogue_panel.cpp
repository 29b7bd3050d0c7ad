/*
 * Builds the talk window and the choice buttons, and wires them to the managers that run them.
 * Buttons need their manager and managers need their widgets, so a manager is reserved first, the
 * widgets are built against that reference, and the component is then added with the finished
 * wiring.
 */
#include "story/talk/dialogue_panel.h"

#include <fmt/format.h>

#include "foundation/ui/kit.h"

namespace story {
namespace {

using engine::call;
using engine::Object;
namespace kit = foundation::kit;

// Also the limit on answers: Serect_Set fills only the buttons that exist, so a fourth label would
// be dropped silently.
constexpr int choice_buttons = 3;

Tark_Manager::Wiring build_talk_window(Object& parent, const engine::Ref<Tark_Manager>& manager) {
    Object& root = parent.add_child("Tark");
    // A tap anywhere goes on, not only one on the window.
    root.add_child("Btn_Put", {}, engine::canvas_size)
        .add<engine::Button>(call(manager, &Tark_Manager::Btn_Put));

    Object& window = kit::image(root, "Window", {0, -190}, {276, 96}).object();
    Object& plate = kit::image(window, "Pill", {-82, 50}, {92, 22}).object();
    // Bobs between -34 and -37 without end; Tark_Manager shows it only while a finished line waits
    // for a tap.
    Object& cursor = kit::image(window, "Cursor", {122, -34}).object();
    engine::tween::move_y(cursor, -37, 0.4F)
        .ease(engine::Ease::in_out_sine)
        .loops(engine::forever, engine::Loop::yoyo);

    engine::TextStyle line = kit::light(14, engine::Align::top_left);
    line.least_size = 12;
    return {
        .nameObj = plate,
        .text_name = kit::text(plate, "Text_Name", {}, {80, 16}, kit::dark(12)),
        .text_serifu = kit::text(window, "Text_Serifu", {0, 1}, {248, 62}, line),
        .cursorObj = cursor,
        .tarkObj = root,
    };
}

// Buttons stand at y -74, -116 and -158; being 36 high, they leave gaps of 6. The loop index is
// what Btn_Put gets, and so what the asker is told.
Serect_Manager::Wiring build_choices(Object& parent, const engine::Ref<Serect_Manager>& manager) {
    Serect_Manager::Wiring wiring{.serectObj = parent.add_child("Serect")};
    for (int i = 0; i < choice_buttons; ++i) {
        const auto button = kit::button(*wiring.serectObj, fmt::format("Btn_Put_{}", i),
                                        {0, -74 - 42 * static_cast<float>(i)}, {220, 36},
                                        {.tone = kit::Tone::light,
                                         .text_size = 13,
                                         .action = call(manager, &Serect_Manager::Btn_Put, i)});
        wiring.btnObj.emplace_back(button.object);
        wiring.btn_text.emplace_back(button.label);
    }
    return wiring;
}

}  // namespace

Dialogue build_dialogue_panel(Object& canvas) {
    Object& managers = canvas.add_child("Tark_Manager");
    Object& panel = canvas.add_child("Serifu");
    Object& chooser = panel.add_child("Serect_Manager");

    const auto talk = build_talk_window(panel, managers.reserve<Tark_Manager>());
    const auto choices = build_choices(chooser, chooser.reserve<Serect_Manager>());
    // Both wirings are passed as copies, because the canvas switch takes its objects from them as
    // well.
    return {
        managers.add<Tark_Manager>(talk),
        managers.add<Serifu_Manager>(
            {.canvas = panel, .tarkObj = talk.tarkObj, .serectObj = choices.serectObj}),
        chooser.add<Serect_Manager>(choices),
    };
}

}  // namespace story
