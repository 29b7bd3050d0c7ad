/*
 * Builds the developers' test screens from kit widgets and the debug components. Each builder
 * calls test_screen, which switches the log on and returns the canvas, then places what it tests
 * and wires buttons to it. The components do their work later, in start, in update or when a
 * button is pressed, and show the result on the screen or in the log.
 */
#include "foundation/debug/debug_scenes.h"

#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "foundation/data/kihon.h"
#include "foundation/debug/collider_outlines.h"
#include "foundation/debug/log_menu.h"
#include "foundation/debug/polygon_counter.h"
#include "foundation/debug/test_components.h"
#include "foundation/debug/test_page_gloop.h"
#include "foundation/lists/btn_gloop.h"
#include "foundation/ui/kit.h"

namespace foundation::debug {
namespace {

using engine::Collider;
using engine::Object;
using engine::Vec2;

// The root must have a child named "Main Camera" that carries a Camera once kit::screen is done,
// because both lookups are dereferenced untested.
Object& test_screen(Object& root) {
    engine::log::set_enabled(true);
    Object& canvas = kit::screen(root);
    root.child("Main Camera")->get<engine::Camera>()->background = engine::Color::hex(0x8fd0f0);
    return canvas;
}

// The name serves twice, as the button object's name and as its label.
void button(Object& parent, const std::string& name, Vec2 place, kit::Action action) {
    kit::button(parent, name, place, {64, 32},
                {.tone = kit::Tone::blue, .text_size = 12, .action = std::move(action)})
        .label.set_text(name);
}

// Returns the text and not the card, because the test components look for a Text on their own
// object and so must be added to that one.
engine::Text& text_on_card(Object& canvas, std::string name, float y, float text_size) {
    Object& card = kit::image(canvas, "Card", {0, y}, {256, 84}).object();
    return kit::text(card, std::move(name), {}, {236, 68}, kit::dark(text_size));
}

// The page component is made before the OK button, whose action is bound to it. Number and price
// stay unset here; Message_Syoki_Set fills them in when the cell is given an item.
void build_test_cell(Object& cell) {
    cell.add<engine::Image>(kit::picture("Cell"));
    auto& page = cell.add<Test_Page_Pre>({.text_No = kit::text(cell, "No", {0, 26}, {112, 16}, kit::dark(10)),
                                          .text_Money = kit::pill(cell, "Money", "Coin", {0, 5}, 84)});
    kit::button(cell, "Btn_Ok", {0, -23}, {64, 28},
                {.text_size = 12, .action = engine::call(page, &Test_Page_Pre::Btn_Ok)})
        .label.set_text("OK");
}

}  // namespace

void build_log_scene(Object& root) {
    // LogMenu::created hides the console unless this flag is set, so it has to be set before the
    // console is built.
    Kihon::state().Debug_Log_Screen = true;
    Object& canvas = test_screen(root);
    build_log_console(root);
    button(canvas, "Info", {-72, -40}, [] { engine::log::info("A notice."); });
    button(canvas, "Warning", {0, -40},
           [] { engine::log::warning("A warning, which the console leaves out."); });
    button(canvas, "Error", {72, -40}, [] { engine::log::error("An error."); });
}

void build_collider_scene(Object& root) {
    Object& canvas = test_screen(root);
    // Specimens hang on the root, not on the canvas, and each gets its picture and collider on the
    // same object. The lambda holds the root by reference, which is fine as it runs only during
    // this build.
    const auto specimen = [&](const char* picture, Vec2 place, Collider::Shape shape) {
        kit::sprite(root, picture, place).object().add<Collider>(std::move(shape));
    };
    // One specimen for each kind of shape, so that every path of outline_of can be looked at: the
    // circle made of steps, the edge that stays open with its three points, and the box and
    // polygon that are closed.
    specimen("Sprite/Sakana/Sakana_7_0", {-2, 4}, Collider::box({1.9F, 0.9F}));
    specimen("Sprite/Sakana/Sakana_5_0", {2, 4}, Collider::circle(0.65F));
    specimen("Sprite/Sakana/Sakana_17_0", {-2, 0},
             Collider::edge({{-1.4F, -0.4F}, {0, -0.6F}, {1.4F, -0.4F}}));
    specimen("Sprite/Sakana/Sakana_24_0", {2, 0},
             Collider::polygon({{-1.1F, 0}, {0, -0.8F}, {1.1F, 0}, {0, 0.8F}}));
    // On and Off pressed before Create change only the stored switch; Create then applies it to
    // the outlines it makes.
    button(canvas, "Create", {-105, -200}, Collider2dVisualizationTest::Create);
    button(canvas, "On", {-35, -200}, Collider2dVisualizationTest::On);
    button(canvas, "Off", {35, -200}, Collider2dVisualizationTest::Off);
    button(canvas, "Delete", {105, -200}, Collider2dVisualizationTest::Delete);
}

void build_scroll_scene(Object& root) {
    const auto panel = kit::panel(test_screen(root), "List", {});
    panel.title.set_text("Page_Gloop");
    auto& list =
        root.add_child("Test_Page_Gloop")
            .add<Test_Page_Gloop>(kit::list(panel.body, {-3, -34}, {238, 320}, {116, 80}, build_test_cell));

    // One tab more than there are lists, to try that too.
    std::vector<engine::Sprite> tabs;
    // With seven list lengths, i runs from 0 to 7 and gives eight tabs. Tab 7 has no list, so
    // pressing it takes the branch of Test_Page_Gloop::Btn_Put that only logs a notice.
    for (size_t i = 0; i <= Test_Scroll_Date::list_lengths.size(); ++i)
        tabs.push_back(engine::sprite("Sprite/Sushi", fmt::format("Sushi_{}", i)));
    auto& strip =
        panel.body.add_child("Tabs", {0, 160}, {244, 36}).add<engine::ScrollView>(engine::Axis::horizontal);
    root.add_child("Btn_Gloop")
        .add<Btn_Gloop>({
            .btn_Sprite = std::move(tabs),
            .btn_size = {44, 34},
            .btn_Pre =
                [](Object& tab) {
                    // A tab starts with a bare image and button; the pictures are handed over
                    // separately in btn_Sprite.
                    tab.add<engine::Image>();
                    tab.add<engine::Button>();
                },
            .btn_ScrollView = strip,
            .btn_Scrollbar = kit::scroll_bar(panel.body, strip, {0, 136}),
            .page_Gloop = list,
        });
}

void build_camera_scene(Object& root) {
    text_on_card(test_screen(root), "Resolution", 0, 13).object().add<test>();
}

void build_sample_scene(Object& root) {
    Object& canvas = test_screen(root);
    engine::Text& letters = text_on_card(canvas, "Letters", 60, 20);
    letters.set_text("潮汐寿司摊 Tideside");
    letters.object().add<font_test>();
    text_on_card(canvas, "Language", -40, 13).object().add<Test_Language_Chk>();
    // The counter shows nothing itself: it writes to the log, and only after a second with fewer
    // than 60 frames.
    root.add_child("PolygonCounter").add<PolygonCounter>();
    // Its corner lies 20 from the left and 40 from the top.
    kit::button(canvas, "Button_EffectPlay", {-84, 206}, {80, 20},
                {.tone = kit::Tone::light, .text_size = 10, .action = Button_EffectPlay::Play})
        .label.set_text(" Play");
}

void build_load_scene(Object& root) {
    test_screen(root);
    // The scene needs no button, since screen_change loads the sample scene from its start.
    root.add_child("screen_change").add<screen_change>();
}

}  // namespace foundation::debug
