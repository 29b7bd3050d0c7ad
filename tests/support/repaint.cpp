#include "support/repaint.h"

#include <functional>
#include <numeric>

namespace support {

int pixels_unlike_a_whole_frame(platform::Headless& headless) {
    // Taken first, as drawing the whole frame paints over it.
    const engine::Bitmap shown = headless.screen_as_shown();
    const engine::Bitmap whole = headless.capture_screen();
    if (shown.width != whole.width || shown.height != whole.height) return whole.width * whole.height;
    return std::transform_reduce(shown.pixels.begin(), shown.pixels.end(), whole.pixels.begin(), 0,
                                 std::plus<>(), std::not_equal_to<>());
}

}  // namespace support
