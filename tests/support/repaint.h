#pragma once

#include "platform/headless/headless.h"

namespace support {

/// The pixels in which what the last refresh left on the screen differs from a whole frame drawn now. The
/// whole frame is drawn over the screen, so the next refresh paints it all again.
int pixels_unlike_a_whole_frame(platform::Headless& headless);

}  // namespace support
