/*
 * Builds the story panel from kit parts: the stamp card, the list of entries, and one target card
 * that the stamps share. Buttons are made before the components that answer them, so a component
 * is first reserved on its object, that reference goes into the callback, and the component is
 * added once its parts exist. build_story_panel ties the pieces together in the Story_Manager that
 * it returns.
 */
#include "home/stories/story_panel.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/ui/kit.h"

namespace home {
namespace {

using namespace foundation;
using engine::call;
using engine::Object;
using engine::Ref;

Mokuhyou& build_target_card(Object& parent, std::function<void()> open_menu) {
    // The card's component is only added at the end, so the callback looks it up by name when
    // pressed. The name must stay the same as the one the card is built with.
    const auto close = [&parent] {
        play_se("Btn");
        parent.child("Mokuhyou")->get<Mokuhyou>()->Btn_Exit();
    };
    const stall::TargetCard card = stall::build_target_card(parent, "Mokuhyou", {.on_close = close});
    const auto next = kit::button(
        *card.body, "Btn_Next", {0, -132}, {132, 40},
        {.key = "Home_Open", .action = call(card.root->reserve<Mokuhyou>(), &Mokuhyou::Btn_Next)});
    return card.root->add<Mokuhyou>(
        {.card = card, .btn_next = next.object, .open_menu = std::move(open_menu)});
}

// Fields fill two rows, centred by whole columns: with five to a row, fields 0 to 4 would get
// columns -2 to 2, and x from -98 to 98.
Stamp& build_stamp(Object& card, int field, Mokuhyou& target_card) {
    constexpr int row = Stamp_Manager::fields / 2;
    const int column = field % row - row / 2;
    Object& object =
        card.add_child("Stamp_" + std::to_string(field),
                       {static_cast<float>(column) * 49, field < row ? 137.0F : 77.0F}, {44, 44});
    auto& frame = object.add<engine::Image>();
    object.add<engine::Button>(call(object.reserve<Stamp>(), &Stamp::Btn_Ok));
    // On a disc of its own, as the reward's picture would show through the ink.
    Object& mark = kit::image(object, "Dot", {}, {38, 38}).object();
    // The angle runs from -15 to 14: field 0 gets -15, field 1 gets 2, field 2 gets -11. As 17 and
    // 30 share no factor, none repeats within 30 fields.
    kit::image(mark, "Stamp");
    // No two are pressed at quite the same angle.
    mark.angle = static_cast<float>(field * 17 % 30 - 15);
    return object.add<Stamp>({
        .mokuhyou = target_card,
        .waku = frame,
        .stamp = mark,
        .text = kit::text(object, "Day", {0, -29}, {46, 13}, kit::dark(10)),
    });
}

Stamp_Manager& build_stamp_card(Object& body, Mokuhyou& target_card) {
    Object& card = body.add_child("Stamp_Manager");
    kit::label(card, "Stories_Stamps", {0, 171}, {240, 14}, {.size = 10, .color = kit::soft_ink});
    std::vector<Ref<Stamp>> stamps;
    stamps.reserve(Stamp_Manager::fields);
    for (int field = 0; field < Stamp_Manager::fields; ++field)
        stamps.emplace_back(build_stamp(card, field, target_card));
    return card.add<Stamp_Manager>(std::move(stamps));
}

void build_entry(Object& cell, const Ref<Story_Manager>& manager) {
    const auto parts = kit::button(cell, "Btn_Ok", {}, cell.size,
                                   {.tone = kit::Tone::blue,
                                    .text_size = 13,
                                    .icon = "Icon_Story",
                                    .action = call(cell.reserve<Story_Page_Pre>(), &Story_Page_Pre::Btn_Ok)});
    cell.add<Story_Page_Pre>({
        .text = parts.label,
        .image = parts.face,
        .story_Manager = manager,
        .new_obj = kit::badge(cell, {99, 12}),
    });
}

}  // namespace

Story_Manager& build_story_panel(Object& canvas, Btn_Menu& btn_menu, std::function<void()> open_menu) {
    Object& holder = canvas.add_child("Story_Manager");
    const auto manager = holder.reserve<Story_Manager>();
    const auto panel =
        kit::panel(holder, "Stories",
                   {.title_key = "Stories_Title", .on_close = call(manager, &Story_Manager::Btn_Exit)});
    // Needed before the stamp card, as each stamp takes a reference to it.
    Mokuhyou& target_card = build_target_card(panel.root, std::move(open_menu));

    panel.body.add_child("Rule", {0, 36}, {240, 1}).add<engine::Fill>(kit::soft_ink.with_alpha(0.4F));
    // The cell builder holds its own copy of the manager's reference, so it does not depend on
    // this function's local.
    panel.body.add<Story_Page_Gloop>(kit::list(panel.body, {-3, -81}, {234, 226}, {232, 36},
                                               [manager](Object& cell) { build_entry(cell, manager); }));
    // The component sits on the holder and not on the panel's root, because its start() hides that
    // root.
    return holder.add<Story_Manager>({
        .canvas = panel.root,
        .stamp_Manager = build_stamp_card(panel.body, target_card),
        .mokuhyou_Obj = target_card.object(),
        .btn_menu = btn_menu,
    });
}

}  // namespace home
