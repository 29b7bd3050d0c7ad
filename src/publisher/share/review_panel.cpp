/*
 * Builds the review panel under a canvas and connects its two buttons to the Review_Manager that
 * runs it. The buttons need the manager and the manager needs the finished panel, so its place is
 * reserved first and filled last.
 */
#include "publisher/share/review_panel.h"

#include "foundation/ui/kit.h"

namespace publisher {

using namespace foundation;

Review_Manager& build_review_panel(engine::Object& canvas) {
    engine::Object& holder = canvas.add_child("Review_Manager");
    // Over the screen's own panels, some of which open by themselves.
    holder.order = 95;
    const auto manager = holder.reserve<Review_Manager>();
    const auto panel =
        kit::panel(holder, "Review", {.title_key = "Review_Title", .size = {256, 268}, .on_close = nullptr});

    kit::image(panel.body, "Burst", {0, 62}).color = kit::gold.with_alpha(0.5F);
    kit::image(panel.body, "Sprite/Neko_Guide/Cheer_0", {0, 62});
    kit::label(panel.body, "Review_1", {0, -22}, {212, 76}, kit::dark(13));
    // Centred at -58 and 58, the two buttons of width 108 leave 8 between them and 16 at each side
    // of the panel's 256.
    kit::button(panel.body, "Btn_NG", {-58, -96}, {108, 40},
                {.key = "Review_Later",
                 .tone = kit::Tone::blue,
                 .text_size = 13,
                 .action = engine::call(manager, &Review_Manager::Btn_NG)});
    kit::button(
        panel.body, "Btn_Ok", {58, -96}, {108, 40},
        {.key = "Review_Ok", .text_size = 13, .action = engine::call(manager, &Review_Manager::Btn_Ok)});
    holder.add<ReviewManager>();
    // The panel's root becomes the canvas that the manager shows and hides.
    return holder.add<Review_Manager>({.canvas = panel.root});
}

}  // namespace publisher
