/*
 * Makes the home screen's small icon buttons from the kit's light style.
 */
#include "home/home_layout.h"

#include "foundation/ui/kit.h"

namespace home {

using namespace foundation;
using engine::Object;
using engine::Vec2;

Object& add_corner_button(Object& canvas, std::string name, std::string_view icon, Vec2 place,
                          std::function<void()> action) {
    Object& button = kit::button(canvas, std::move(name), place, layout::corner_button_size,
                                 {.tone = kit::Tone::light, .action = std::move(action)})
                         .object;
    // The icon is 22 wide on a button of 30, so 4 is left at either side; it sits 1.5 above the
    // middle.
    kit::image(button, icon, {0, 1.5F}, {22, 22});
    return button;
}

}  // namespace home
