#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/painter.h"

namespace engine {

/// A bitmap as runs of equal pixels: the form of a baked page, in its file and in memory. Our flat colours
/// make it small, and any part of it can be read without unpacking the rest.
class PackedBitmap {
public:
    explicit PackedBitmap(const Bitmap& bitmap);

    /// Nothing for a damaged file.
    static std::optional<PackedBitmap> from_file(std::string_view bytes);
    std::string to_file() const;

    size_t bytes_held() const { return _runs.size() * sizeof(Run); }
    bool holds(const PixelRect& part) const;
    Bitmap unpack(const PixelRect& part) const;

    /// Calls `visit(from, to, pixel)` for the runs in one row of a part, in columns from the part's left.
    template <class Visit>
    void each_run(const PixelRect& part, int row, Visit visit) const {
        const int start = (part.y + row) * _width + part.x;
        auto run = std::ranges::upper_bound(_runs, start, {}, &Run::end);
        for (int from = 0; from < part.width; ++run) {
            const int to = std::min(run->end - start, part.width);
            visit(from, to, run->pixel);
            from = to;
        }
    }

private:
    struct Run {
        uint32_t pixel;
        int32_t end;  ///< How many pixels of the bitmap lie before the next run.
    };

    PackedBitmap() = default;

    int32_t _width = 0;
    std::vector<Run> _runs;
};

}  // namespace engine
