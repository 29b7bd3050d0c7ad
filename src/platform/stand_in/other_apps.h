#pragma once

#include "platform/stand_in/overlay.h"

namespace platform::stand_in {

/// Stands in for the two ways in which a phone hands something to another application. The publisher's link
/// opener uses the desktop's; the share sheet notes the share in its journal, and says that the picture is
/// saved.
void install_other_apps(const Translate& translate);

}  // namespace platform::stand_in
