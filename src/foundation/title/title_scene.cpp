/*
 * Builds the title screen as a tree of objects under the given root: the animated harbour in world
 * space, then a canvas with the logo, texts, buttons and panels. The buttons and Title_Manager
 * refer to each other, so the manager's place is reserved first, the buttons are bound to it, and
 * it is then added with the two links as its wiring.
 */
#include "foundation/title/title_scene.h"

#include "engine/draw/animator.h"
#include "foundation/cross_promotion/cross_promotion_panels.h"
#include "foundation/language/localized.h"
#include "foundation/server/news_panel.h"
#include "foundation/server/version_chk_manager.h"
#include "foundation/title/title_manager.h"
#include "foundation/ui/kit.h"

namespace foundation {
namespace {

using engine::call;
using engine::Ease;
using engine::forever;
using engine::Loop;
using engine::Object;
namespace tween = engine::tween;

void build_harbour(Object& root) {
    Object& harbour = root.add_child("Harbour");
    kit::sprite(harbour, "Sprite/Title/Backdrop");
    for (const auto& [name, place] :
         {std::pair{"Cloud_0", engine::Vec2{-3.2F, 7.2F}}, {"Cloud_1", {2.4F, 2.9F}}}) {
        Object& cloud = kit::sprite(harbour, std::string("Sprite/Title/") + name, place).object();
        // Yoyo sends the cloud back the way it came: Cloud_0 drifts from x -3.2 to -2.2 in 12 s,
        // then returns.
        tween::move_x(cloud, place.x + 1, 12).ease(Ease::in_out_sine).loops(forever, Loop::yoyo);
    }
    for (const engine::Vec2 place : {engine::Vec2{-5.2F, 1.9F}, {-6.4F, 2.4F}}) {
        Object& gull = harbour.add_child("Gull", place);
        gull.add<engine::Animator>("Animator/Title/Gull");
        // Without yoyo each pass restarts at the left. The first gull goes from x -5.2 to 8.8,
        // both outside a world 9 wide with its sides at -4.5 and 4.5, so the jump back is out of
        // the design's view.
        tween::move(gull, place + engine::Vec2{14, 0.6F}, 16).loops(forever);
    }
}

}  // namespace

void build_title_scene(Object& root) {
    build_harbour(root);
    Object& canvas = kit::screen(root);

    Object& logo = canvas.add_child("Logo", {0, 164}, {240, 120});
    logo.add<engine::Image>();
    logo.add<LocalizedImage>("Logo");
    logo.add<Title>();
    kit::text(canvas, "Version", {104, -244}, {68, 14}, kit::outlined(10)).object().add<Version_Text>();

    Object& holder = root.add_child("Title_Manager");
    const auto manager = holder.reserve<Title_Manager>();
    kit::button(canvas, "Btn_Start", {0, -184}, {164, 48},
                {.key = "Title_Start", .text_size = 20, .action = call(manager, &Title_Manager::Btn_Start)});
    // The return type is spelled out because a deduced one would be an Object by value, not a
    // reference to the button.
    const auto link = [&](const char* name, const char* key, float x, auto handler) -> Object& {
        return kit::button(
                   canvas, name, {x, -232}, {76, 28},
                   {.key = key, .tone = kit::Tone::light, .text_size = 11, .action = call(manager, handler)})
            .object;
    };
    holder.add<Title_Manager>({
        .btn_qa = link("Btn_QA", "Title_QA", -98, &Title_Manager::Btn_QA),
        .btn_support = link("Btn_Support", "Title_Support", -16, &Title_Manager::Btn_Support),
    });

    // Given the start button, the check would hide it; and nothing in the game begins the check.
    root.add_child("VersionChk_Manager").add<VersionChk_Manager>(VersionChk_Manager::Wiring{});
    build_news_panel(canvas, {-120, 232});
    build_big_promotion_page(canvas);
}

}  // namespace foundation
