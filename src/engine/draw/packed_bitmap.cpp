/*
 * Packs a bitmap into runs of equal pixels, stores them as raw bytes, and unpacks a rectangle of
 * them again. Runs ignore row ends, so one may span several rows. `unpack` checks no bounds, so
 * ask `holds` first.
 */
#include "engine/draw/packed_bitmap.h"

#include <cstring>

namespace engine {

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : _width(bitmap.width) {
    int32_t count = 0;
    for (const uint32_t pixel : bitmap.pixels) {
        if (_runs.empty() || _runs.back().pixel != pixel) _runs.push_back({pixel, 0});
        // `end` counts from the bitmap's first pixel and is not the run's length: pixels A, A, B
        // give ends 2 and 3.
        _runs.back().end = ++count;
    }
}

// The file is the width and then the runs, in the byte order of the machine that it was baked for.

std::optional<PackedBitmap> PackedBitmap::from_file(std::string_view bytes) {
    // Four bytes of width, then eight for each run: 20 bytes hold two runs, and 24 are refused.
    if (bytes.size() <= sizeof _width || bytes.size() % sizeof(Run) != sizeof _width) return std::nullopt;
    PackedBitmap packed;
    packed._runs.resize(bytes.size() / sizeof(Run));
    std::memcpy(&packed._width, bytes.data(), sizeof _width);
    std::memcpy(packed._runs.data(), bytes.data() + sizeof _width, packed.bytes_held());
    // `each_run` finds its first run by binary search on the ends, which needs them in order.
    if (packed._width <= 0 || !std::ranges::is_sorted(packed._runs, {}, &Run::end)) return std::nullopt;
    return packed;
}

std::string PackedBitmap::to_file() const {
    return std::string(reinterpret_cast<const char*>(&_width), sizeof _width)
        .append(reinterpret_cast<const char*>(_runs.data()), bytes_held());
}

bool PackedBitmap::holds(const PixelRect& part) const {
    return !_runs.empty() && part.x >= 0 && part.y >= 0 && part.x + part.width <= _width &&
           part.y + part.height <= _runs.back().end / _width;
}

Bitmap PackedBitmap::unpack(const PixelRect& part) const {
    Bitmap bitmap{part.width, part.height, {}};
    for (int row = 0; row < part.height; ++row) {
        each_run(part, row, [&](int from, int to, uint32_t pixel) {
            bitmap.pixels.insert(bitmap.pixels.end(), to - from, pixel);
        });
    }
    return bitmap;
}

}  // namespace engine
