#pragma once

namespace app {

/// Tells the engine of every scene that is loaded by name.
void add_scenes();

}  // namespace app
