#pragma once

#include "engine/draw/packed_bitmap.h"
#include "engine/services/files.h"

namespace engine {

/// A picture's pixels, wherever they are. Nothing when its file is missing or damaged.
inline std::optional<PackedBitmap> read_page(const Picture& picture) {
    if (picture.bitmap) return PackedBitmap(*picture.bitmap);
    return PackedBitmap::from_file(read_file(picture.file).value_or(""));
}

}  // namespace engine
