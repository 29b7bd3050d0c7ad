#pragma once

#include <vector>

namespace bench {

/// The yardstick: the milliseconds that SDL's software renderer takes for each frame of an opaque backdrop
/// and 120 round sprites of 96 × 96 pixels, neither scaled, turned nor tinted.
std::vector<double> time_bare_loop(int width, int height);

}  // namespace bench
