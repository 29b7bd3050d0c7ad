#pragma once

/// What lies over what on the canvas. A screen's own layers are 0 to 99. The anti-addiction overlay is 800,
/// and a full-screen ad 900.
namespace foundation::layer_order {

inline constexpr int share_veil = 100;
inline constexpr int tutorial = 200;
inline constexpr int message_window = 300;
inline constexpr int scene_fade = 500;
inline constexpr int publisher_panel = 600;
inline constexpr int log_console = 1000;

}  // namespace foundation::layer_order
