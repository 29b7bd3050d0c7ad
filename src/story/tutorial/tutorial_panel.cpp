/*
 * Builds the tutorial's overlay and wires it to its manager, which sits on the holder above the
 * canvas, so hiding the canvas leaves the manager's own object active.
 */
#include "story/tutorial/tutorial_panel.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/layer_order.h"
#include "story/tutorial/tutorial_manager.h"

namespace story {

using namespace foundation;
using engine::call;
using engine::Object;

void build_tutorial_panel(Object& root) {
    Object& holder = root.add_child(Tutorial_Manager::tag);
    holder.tag = Tutorial_Manager::tag;
    // The buttons need the manager for their callbacks and the manager needs the finished objects,
    // so its place is reserved first and filled last.
    const auto manager = holder.reserve<Tutorial_Manager>();

    Object& canvas = engine::add_canvas(holder, "Tutorial", layer_order::tutorial);
    // Added first, so that it lies beneath the hole and the box, which must stay tappable.
    Object& blocker = kit::blocker(canvas, false);
    Object& hole = kit::icon_button(canvas, "Btn_Hit", "Ring", {}, call(manager, &Tutorial_Manager::Btn_Hit));
    Object& finger = canvas.add_child("Yubi");
    kit::image(finger, "Finger", {9, -16});

    Object& box = canvas.add_child("Btn_Setumei", {}, {284, 84});
    box.add<engine::Button>(call(manager, &Tutorial_Manager::Btn_Setumei));
    // Beneath the card, which swells over it.
    auto& cat = box.add_child("Neko", {-109, 0}).add<engine::Animator>("Animator/Guide/Tutorial");
    // Spans -78 to 140 across, inside the box's 142 to either side.
    Object& speech = kit::image(box, "Card", {31, 0}, {218, 76}).object();
    engine::Text& text = kit::text(speech, "Text", {0, 1}, {198, 62}, kit::dark(13, engine::Align::left));
    Object& cursor = kit::image(speech, "Cursor", {97, -30}).object();
    engine::tween::move_y(cursor, -27, 0.4F)
        .ease(engine::Ease::in_out_sine)
        .loops(engine::forever, engine::Loop::yoyo);

    // The constructor notes the card's position as its resting place, so the card must already be
    // placed.
    holder.add<Tutorial_Manager>({
        .canvas = canvas,
        .toumei_obj = blocker,
        .setumei_obj = box,
        .serifu_gloop = speech,
        .text_setumei = text,
        .neko_animator = cat,
        .finger = canvas.add<Tutorial_Finger>({.yubi_obj = finger, .btn_hit = hole.get<engine::Button>()}),
    });
}

}  // namespace story
