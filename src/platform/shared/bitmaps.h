#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/packed_bitmap.h"
#include "platform/shared/sdl.h"

namespace platform {

engine::Bitmap to_bitmap(SDL_Surface& surface);
/// Shares the bitmap's pixels.
Surface as_surface(const engine::Bitmap& bitmap);

/// PNG and JPEG only, within the limits, and nothing of a size that would exhaust memory.
std::optional<engine::Bitmap> decode_bitmap(std::string_view bytes, const engine::PictureLimits& limits = {});
std::string encode_bitmap(const engine::Bitmap& bitmap, engine::PictureFormat format);

/// A part of a bitmap at another size, averaged over areas so that thin outlines stay even at any size.
engine::Bitmap resample(const engine::PackedBitmap& source, const engine::PixelRect& part, int width,
                        int height, bool mirrored);

}  // namespace platform
