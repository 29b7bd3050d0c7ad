#pragma once

namespace platform {

/// Left to itself, Xlib ends the process at once when the window is destroyed from outside (the first request
/// about it fails) and when the connection to the display breaks (the X server ended, as at logging out), and
/// nothing is saved. With this, an error about a request calls `window_lost` and play goes on until the loop
/// notices; a broken connection calls `display_lost`, which may draw nothing, and then the process ends.
void watch_x_display(void (*window_lost)(int error_code), void (*display_lost)());

}  // namespace platform
