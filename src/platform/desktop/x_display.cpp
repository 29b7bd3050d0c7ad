/*
 * Passes Xlib's two kinds of error on to callbacks, kept in file-wide pointers because Xlib's
 * handlers carry no data of the caller's.
 */
#include "platform/desktop/x_display.h"

#include <cstdlib>

#include <X11/Xlib.h>

namespace platform {
namespace {

void (*on_window_lost)(int) = nullptr;
void (*on_display_lost)() = nullptr;

int report_error(Display* /*display*/, XErrorEvent* error) {
    on_window_lost(error->error_code);
    return 0;
}

[[noreturn]] int report_broken_connection(Display* /*display*/) {
    on_display_lost();
    // Ends the process without running destructors or exit handlers, which might still use the
    // broken connection.
    std::_Exit(1);
}

}  // namespace

void watch_x_display(void (*window_lost)(int error_code), void (*display_lost)()) {
    on_window_lost = window_lost;
    on_display_lost = display_lost;
    XSetErrorHandler(report_error);
    XSetIOErrorHandler(report_broken_connection);
}

}  // namespace platform
