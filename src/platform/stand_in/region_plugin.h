#pragma once

namespace platform::stand_in {

/// Plays the anti-addiction kit's Android plug-in: the device's region is that of the locale.
void install_region_plugin();

}  // namespace platform::stand_in
