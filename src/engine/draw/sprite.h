#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/painter.h"

namespace engine {

struct SpriteData {
    std::string path;
    Picture picture;
    PixelRect pixels;
    Rect box;                       ///< Around the pivot, in canvas units with y up.
    std::array<float, 4> border{};  ///< Nine-slice insets: left, top, right, bottom.

    Vec2 native_size() const { return box.size(); }
    bool sliced() const { return border != std::array<float, 4>{}; }
};

/// May be empty, which draws nothing.
using Sprite = std::shared_ptr<const SpriteData>;

/// By its atlas's path and its name: "Sprite/Sushi/Sushi_3". A missing one is a fault.
Sprite sprite(std::string_view path);
Sprite sprite(std::string_view atlas, std::string_view name);
/// For a sprite that need not exist.
Sprite find_sprite(std::string_view path);

/// A PNG or JPEG from outside, one pixel to a unit. Empty when it does not decode within the limits. Its
/// picture's id follows from the bytes and the limits, which both shape its pixels.
Sprite decode_sprite(std::string_view bytes, const PictureLimits& limits = {});

/// The screen as it is now, and a sprite, as the bytes of a picture file.
std::string capture_screen(PictureFormat format);
std::string encode_sprite(const SpriteData& sprite, PictureFormat format);

}  // namespace engine
