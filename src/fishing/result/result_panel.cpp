/*
 * Lays out the result panel, with its caption, card and exit button, and wires it to
 * Turi_Result_Managaer. The manager is reserved before the caption and the button, whose callbacks
 * need it, and added once the parts exist. Its constructor hides the panel and the card, so the
 * scene starts with neither in view.
 */
#include "fishing/result/result_panel.h"

#include "foundation/ui/kit.h"

namespace fishing {
namespace {

using namespace foundation;
using engine::call;
using engine::Object;

// The fields follow the order of Slot: the cell, the picture of the slice, and the text for the
// number.
Turi_Result_Gloop::Slot build_slot(Object& body, float x) {
    Object& slot = kit::image(body, "Cell", {x, -62}, {84, 36}).object();
    slot.name = "Kirimi";
    return {slot, kit::image(slot, "", {-19, 0}, {36, 27}),
            kit::text(slot, "Text_Kirimi", {19, 0}, {38, 22}, kit::dark(15))};
}

Turi_Result_Gloop& build_card(Object& panel) {
    Object& card = panel.add_child("Card", {0, -72});
    // The card and its body are separate objects: hiding acts on the card, which holds the
    // component, while the pop for a new fish acts on the body.
    Object& body = kit::image(card, "Panel", {}, {208, 188}).object();
    kit::image(body, "Burst", {0, 26}, {124, 124}).color = kit::gold.with_alpha(0.6F);
    engine::Image& fish = kit::image(body, "", {0, 24});
    fish.object().name = "Sakana";
    fish.object().scale = {1.2F, 1.2F};

    Object& badge = kit::image(body, "Badge", {72, -28}, {40, 22}).object();
    // Only the outline is fixed here. The label's own colour is set with its text, as it differs
    // between a new fish and a risen level.
    engine::TextStyle label = kit::outlined(20);
    label.outline_color = engine::white;
    label.outline = 3;
    // Result_Sakana_Image has to share the fish's object, because it looks up the Image on its own
    // object. The slots must run from left to right, as their distance, 45 - (-45) = 90, becomes
    // the pitch for placing them.
    return card.add<Turi_Result_Gloop>({
        .turi_get_sakana = body,
        .text_label = kit::text(body, "Text_Label", {0, 74}, {180, 28}, label),
        .star_Gloop = kit::stars(body, {0, -29}, 18),
        .sakana_image = fish,
        .result_Sakana_Image = fish.object().add<Result_Sakana_Image>(),
        .slots = {build_slot(body, -45), build_slot(body, 45)},
        .label_bai = badge,
        .text_bai = kit::text(badge, "Text_Bai", {}, {34, 20}, kit::light(15)),
    });
}

}  // namespace

Turi_Result_Managaer& build_result_panel(Object& root, Object& canvas) {
    // The manager's object hangs under the root and not in the panel, so it stays active while the
    // panel is hidden.
    Object& holder = root.add_child("Turi_Result_Managaer");
    const auto manager = holder.reserve<Turi_Result_Managaer>();
    Object& panel = canvas.add_child("Result");
    Object& caption =
        kit::label(panel, "Turi_End", {0, -50}, {272, 56}, kit::outlined(36, kit::gold)).object();
    return holder.add<Turi_Result_Managaer>({
        .canvas = panel,
        .ui_end = caption.add<UI_End>(call(manager, &Turi_Result_Managaer::Moji_End)),
        .turi_Result_Gloop = build_card(panel),
        .btn_exit = kit::button(panel, "Btn_Exit", {0, -208}, {148, 40},
                                {.key = "Turi_Home",
                                 .tone = kit::Tone::blue,
                                 .icon = "Skip",
                                 .action = call(manager, &Turi_Result_Managaer::Btn_Exit)})
                        .object,
    });
}

}  // namespace fishing
