/*
 * Builds the icon and spinner on a plain background; the loading scene adds a `Loding_Manager`,
 * whose `start` loads the texts and moves on to the title.
 */
#include "foundation/flow/loading_scene.h"

#include "foundation/flow/logo_manager.h"
#include "foundation/ui/kit.h"

namespace foundation {

void build_waiting_screen(engine::Object& root) {
    engine::Object& canvas = kit::screen(root);
    canvas.add<engine::Fill>(kit::indigo);
    kit::image(canvas, "Sprite/App/Icon", {0, 30}, {96, 96});
    kit::spinner(canvas, {0, -60});
}

void build_loading_scene(engine::Object& root) {
    build_waiting_screen(root);
    root.add_child("Loding_Manager").add<Loding_Manager>();
}

}  // namespace foundation
