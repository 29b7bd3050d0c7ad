/*
 * Builds the whole fishing scene under one root: water, boats, canvas displays, tackle, vendor and
 * result panel. The builders create their objects first, then add the component that refers to
 * them, and hand on what later builders need. Turi_Manager is reserved early and added last,
 * because the buttons, the start caption and the vendor call back into it, while it takes the
 * finished displays, tackle and vendor itself. The save record is read during the build, for the
 * boat's level and the sinker's picture.
 */
#include "fishing/fishing_scene.h"

#include "fishing/departure/sakana_serect.h"
#include "fishing/result/result_panel.h"
#include "fishing/sea/sea_scene.h"
#include "fishing/trip/quitting.h"
#include "foundation/data/pictures.h"
#include "foundation/ui/kit.h"

namespace fishing {
namespace {

using namespace foundation;
using engine::call;
using engine::Collider;
using engine::Object;
using engine::Ref;
using engine::Vec2;

// A length in canvas units times this gives world units, in which the sprites and colliders here
// are placed.
constexpr float unit = 1 / engine::canvas_units_per_world_unit;
constexpr float top_row = 238;

UI_Omosa& build_load_display(Object& canvas) {
    Object& display = canvas.add_child("Omosa", {-43, top_row});
    engine::Text& boat = kit::pill(display, "Omosa_Hune", "Icon_Sakana", {}, 108);
    engine::Text& extra = kit::pill(display, "Omosa_Tuika", "Sprite/Hune/Hune_Tuika", {0, -25}, 108);
    // The pill call hands back its text, so the text's parent is passed where the object around it
    // is wanted.
    return display.add<UI_Omosa>(
        {.text_hune_omosa = boat, .tuika_omosa_obj = extra.object().parent(), .text_tuika_omosa = extra});
}

UI_Tairyoku& build_stamina_display(Object& canvas) {
    Object& display = kit::image(canvas, "Window", {78, top_row}, {120, 28}).object();
    display.name = "Tairyoku";
    UI_Tairyoku::Wiring wiring{{}, kit::picture("Onigiri_On"), kit::picture("Onigiri_Off")};
    // The icons stand 21 apart: i = 0, 2 and 4 give x = -42, 0 and 42. The fixed 2 centres a row
    // of five, so another value of first_stamina needs another offset.
    for (int i = 0; i < Trip::first_stamina; ++i) {
        wiring.onigiri_obj.emplace_back(
            kit::image(display, "Onigiri_On", {static_cast<float>(i - 2) * 21, 0}));
    }
    return display.add<UI_Tairyoku>(std::move(wiring));
}

UI_Turibari& build_hooks_display(Object& canvas) {
    Object& display = kit::image(canvas, "Pill", {102, top_row}, {70, 28}).object();
    display.name = "Hooks";
    return display.add<UI_Turibari>({
        .text_turibari = kit::text(display, "Text", {10, 0}, {36, 22}, kit::dark(16)),
        .omori_image = kit::image(display, "", {-18, 0}, {15, 22}),
    });
}

void build_target_badge(Object& canvas) {
    Object& badge = kit::image(canvas, "Card", {108, 198}, {60, 44}).object();
    badge.name = "Sakana_Serect";
    // At half scale the 110 by 80 window covers 55 by 40, which fits inside the 60 by 44 card. The
    // fish is a child of the window, so it is halved and clipped with it.
    Object& window = badge.add_child("Window", {}, {110, 80});
    window.scale = {0.5F, 0.5F};
    window.add<engine::Clip>();
    badge.add<Sakana_Serect>({.sakana_image = kit::image(window, ""), .haba = 106});
    // This goes on the badge and not in the window, so neither the clip nor the half scale touches
    // it.
    kit::image(badge, "Icon_Target", {-28, 14}, {18, 18});
}

// The manager is only reserved at this point. Calls may be bound to it here, but nothing may go
// through it until build_fishing_scene has added the component.
Turi_Manager::Displays build_displays(Object& root, Object& canvas, const Ref<Turi_Manager>& manager) {
    build_target_badge(canvas);
    // Clear of the tutorial's box, which comes up with it on the first trip.
    kit::label(canvas, "Turi_Start", {0, 16}, {272, 56}, kit::outlined(36, kit::gold))
        .object()
        .add<UI_Start>(call(manager, &Turi_Manager::Start_End));

    // The button's object is kept because the finger and Tenmetu are attached to it as well.
    Object& cast = kit::button(canvas, "Btn_Tap", {0, -140}, {168, 60},
                               {.key = "Turi_Tap",
                                .text_size = 22,
                                .icon = "Icon_Turi",
                                .action = call(manager, &Turi_Manager::Btn_Tap)})
                       .object;
    Object& top = canvas.add_child("Top");
    // The dialog has to exist before the return value is put together, as both the exit button and
    // close_quit_question are bound to it.
    auto& quit_dialog = root.add_child("UI_Top").add<UI_Top>(manager);
    // A braced list is evaluated in the order written, so the hooks, load and stamina displays
    // join the canvas in that order.
    return {
        .btn_tap = cast,
        .tenmetu = cast.add<Tenmetu>(kit::image(cast, "Finger", {72, -30}).object()),
        .top_obj = top,
        .btn_exit =
            kit::icon_button(top, "Btn_Exit", "Back", {-124, top_row}, call(quit_dialog, &UI_Top::Btn_Exit)),
        .ui_turibari = build_hooks_display(canvas),
        .ui_omosa = build_load_display(canvas),
        .ui_Tairyoku = build_stamina_display(canvas),
        .close_quit_question = call(quit_dialog, &UI_Top::Close),
    };
}

Sakana_Put_Manager& build_spawner(Object& root) {
    Object& spawner = root.add_child("Sakana_Put_Manager");
    spawner.order = depth_order::fish;
    // The spawner receives a recipe, not a fish: a function that turns an empty object into a
    // Sakana. The animator and the collider go on first, so they are already there when Sakana is
    // constructed. The box has no size at that point.
    return spawner.add<Sakana_Put_Manager>({
        .sakana_Pre = [](Object& fish) -> Sakana& {
            fish.add<engine::Animator>();
            fish.add<Collider>(Collider::box({}));
            return fish.add<Sakana>();
        },
        // Above the screen, and as tall as the sea moves between two waves.
        .spawn_area = {{-5.5F, 9.5F}, {5.5F, 14.5F}},
    });
}

Object& build_sinker_bubbles(Object& sinker) {
    Object& bubbles = sinker.add_child("Awa", {0, 0.2F});
    // Directions are in degrees with 90 pointing up, so 55 to 125 is a fan of 35 degrees to either
    // side. At four a second and lives of about one second, some four bubbles remain in view once
    // the first burst has faded.
    bubbles.add<engine::Particles>(engine::Particles::Recipe{
        .sprite = engine::sprite("Sprite/Umi/Awa"),
        .burst = 8,
        .per_second = 4,
        .play_when_shown = true,
        .area = {14, 8},
        .seconds = {0.7F, 1.3F},
        .speed = {25, 55},
        .direction = {55, 125},
        .scale = {0.3F, 0.7F},
    });
    return bubbles;
}

Turibari& build_hook(Object& sinker, const Ref<UI_Turibari>& display) {
    // Both offsets run down from the sinker's pivot. In canvas units the leader ends at (0, -11)
    // and the bend lies at (0 - 3, -11 - 17) = (-3, -28).
    const Vec2 leader = Vec2{0, -11} * unit;
    const Vec2 bend = leader + Vec2{-3, -17} * unit;
    // The hook's object stands at the bend, so its round collider is centred there. The picture is
    // a separate child of the sinker and is placed at the leader's end instead.
    Object& hook = sinker.add_child("Turibari", bend);
    hook.add<Collider>(Collider::circle(0.22F));
    kit::sprite(sinker, "Sprite/Sakana/Hook", leader);
    // The picture is chosen once, during the build. A later change of Serect_Omori in the record
    // does not reach it.
    sinker.add_child("Omori").add<engine::SpriteRenderer>(sinker_picture(SaveData::Instance().Serect_Omori));
    // The burst sits at the bend in the fish's depth order, and stays hidden until it is shown
    // through hit_obj.
    Object& burst = kit::sprite(sinker, "Sprite/Umi/Hit", bend, depth_order::fish).object();
    burst.hide();
    return hook.add<Turibari>({.ui_turibari = display, .hit_obj = burst});
}

Turi_Cast& build_cast(Object& root, const Water& water, const Surface& surface,
                      const Ref<UI_Turibari>& display) {
    Object& tackle = root.add_child("Tackle");
    tackle.order = depth_order::tackle;
    Object& line = tackle.add_child("Turi_Ito");
    line.add<engine::Line>();
    // The line's lower end, the hook and the bubbles are all children of the sinker, so moving
    // this one object carries them along.
    Object& sinker = tackle.add_child("Omori_Gloop");
    // The parts are made while this list is evaluated, so all of them exist before Turi_Cast is
    // constructed. The spawner is put under the root and not under the tackle, which keeps it
    // independent of the tackle's movement.
    return tackle.add<Turi_Cast>({
        .sora_haikei_gloop = surface.group,
        .player_animator = surface.angler,
        .turi_ito = line.add<Turi_Ito>({.angler = surface.angler.renderer(),
                                        .turi_ito_down = sinker.add_child("Turi_Ito_Down", {0, 11 * unit})}),
        .omori_obj = sinker,
        .turibari = build_hook(sinker, display),
        .turi_Tap_Manager = tackle.add<Turi_Tap_Manager>(sinker),
        .sakana_Put_Manager = build_spawner(root),
        .umi_Gradation = water.gradation,
        .iwa_Gloop = water.rocks,
        .haikei_spriteRenderer = water.backdrop,
        .awa_obj = {water.bubbles, build_sinker_bubbles(sinker)},
    });
}

// The targets are copied from where build_surface put the boat, (3, 0) within its parent, which
// makes L (3, 0) and R (6.4, 0). This must therefore run before anything moves the boat.
Turi_Uriko& build_vendor(Object& root, const Surface& surface, const Ref<Turi_Manager>& manager) {
    // The grant callback copies the manager's reference, because it outlives this call and the
    // parameter may not.
    return root.add_child("Turi_Uriko")
        .add<Turi_Uriko>({
            .hune_ad_obj = surface.vendor_boat,
            .target_ad_R = surface.vendor_boat.position + Vec2{3.4F, 0},
            .target_ad_L = surface.vendor_boat.position,
            .uriko_animator = surface.vendor,
            .player_animator = surface.angler,
            .on_granted = [manager](Offer offer) { manager->grant(offer); },
            .on_no_deal = call(manager, &Turi_Manager::result_start),
        });
}

}  // namespace

void build_fishing_scene(Object& root) {
    const Water water = build_water(root);
    // The boat's level must have a row in the table of holds: build_surface looks it up with at(),
    // which throws for any other level.
    const Surface surface = build_surface(root, SaveData::Instance().Hune_Lv);
    Object& canvas = kit::screen(root);

    Object& holder = root.add_child(Turi_Manager::tag);
    holder.tag = Turi_Manager::tag;
    const auto manager = holder.reserve<Turi_Manager>();
    // The displays come before the tackle, since build_cast needs the hooks display that they
    // contain.
    const Turi_Manager::Displays displays = build_displays(root, canvas, manager);
    // This fills the reserved place, so the calls bound to the manager above now have a component
    // to reach.
    holder.add<Turi_Manager>({
        .turi_Cast = build_cast(root, water, surface, displays.ui_turibari),
        .turi_Uriko = build_vendor(root, surface, manager),
        .sakana_Get_Gloop = surface.piles,
        .turi_Result_Managaer = build_result_panel(root, canvas),
        .player_animator = surface.angler,
        .hune_tuika_obj = surface.extra_boat,
        .displays = displays,
    });
}

}  // namespace fishing
