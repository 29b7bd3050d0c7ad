#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Pixels as 0xAARRGGBB, row by row from the top, with the colour not multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

enum class PictureFormat { png, jpeg };

/// What a picture from outside may cost to hold.
struct PictureLimits {
    int64_t most_pixels = int64_t{4096} * 4096;  ///< As its file declares them, before anything is decoded.
    int fit_width = 0;  ///< When positive, a wider picture is made this wide, in proportion.
};

/// Where pixels come from: a baked page, read when first drawn from, or a picture that arrived at run time.
struct Picture {
    uint64_t id = 0;  ///< The same for the same pixels, across runs.
    std::filesystem::path file;
    std::shared_ptr<const Bitmap> bitmap;
    /// The whole bitmap resampled ahead, off the frame, to the size at which it is expected to be drawn,
    /// upright and unmirrored, exactly as the painter would resample it. Its pixels are the painter's to
    /// take, the first time that it draws the picture at that size, so that they are not held twice.
    std::shared_ptr<Bitmap> drawn;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    auto operator<=>(const PixelRect&) const = default;
};

// A painter puts what is upright on whole pixels, by these rules, so that what moves by less than a pixel
// may look the same.

inline int whole_pixel(float value) {
    return static_cast<int>(std::floor(value + 0.5F));
}
/// Rounds the edges, so that neighbours meet.
inline PixelRect by_edges(const Rect& rect) {
    const int x = whole_pixel(rect.min.x);
    const int y = whole_pixel(rect.min.y);
    return {x, y, whole_pixel(rect.max.x) - x, whole_pixel(rect.max.y) - y};
}
/// Rounds the size, so that what moves keeps it.
inline PixelRect by_size(const Rect& rect) {
    return {whole_pixel(rect.min.x), whole_pixel(rect.min.y), whole_pixel(rect.size().x + 0.01F),
            whole_pixel(rect.size().y + 0.01F)};
}
/// Degrees clockwise that are as good as none.
inline bool upright(float clockwise) {
    return std::abs(clockwise) < 0.05F;
}
/// A channel from 0 to 1 as a byte.
inline uint8_t channel_byte(float channel) {
    return static_cast<uint8_t>(std::clamp(whole_pixel(channel * 255), 0, 255));
}

/// Where something goes on the screen, in pixels from the top left. It is mirrored first, then turned.
struct Placement {
    Rect rect;
    float clockwise = 0;
    bool mirrored = false;
    bool operator==(const Placement&) const = default;
};

/// What a placement may cover: its rectangle when upright, else the upright box of the turned one.
inline Rect reach_of(const Placement& where) {
    if (upright(where.clockwise)) return where.rect;
    const float cosine = std::abs(std::cos(radians(where.clockwise)));
    const float sine = std::abs(std::sin(radians(where.clockwise)));
    const Vec2 size = where.rect.size();
    return Rect::around(where.rect.centre(),
                        {size.x * cosine + size.y * sine, size.x * sine + size.y * cosine});
}

/// With a pixel to spare for edges that are smoothed.
inline PixelRect with_smoothed_edges(const PixelRect& pixels) {
    return {pixels.x - 1, pixels.y - 1, pixels.width + 2, pixels.height + 2};
}
/// The whole pixels that a placement may touch: its rectangle by size when upright, else the upright box of
/// the turned one, whose edges are smoothed.
inline PixelRect pixels_reached(const Placement& where) {
    if (upright(where.clockwise)) return by_size(where.rect);
    return with_smoothed_edges(by_edges(reach_of(where)));
}

/// The font's regional forms of the shared characters.
enum class Script { simplified_chinese, traditional_chinese, japanese, korean };

struct Glyph {
    char32_t point = 0;
    Script script = Script::simplified_chinese;
    int pixels = 0;   ///< The font's size.
    int outline = 0;  ///< With this many pixels, the glyph's outline is drawn in place of the glyph.
    auto operator<=>(const Glyph&) const = default;
};

/// What a glyph may cover: no glyph reaches further from its pen than twice the font's size.
inline Rect reach_of(const Glyph& glyph, Vec2 pen) {
    const auto side = static_cast<float>(4 * glyph.pixels);
    return Rect::around(pen, {side, side});
}

class Fonts {
public:
    virtual ~Fonts() = default;
    /// How far the character moves the pen, in font sizes. Nothing when the font lacks it.
    virtual std::optional<float> advance(char32_t point, Script script) = 0;
};

/// Draws one frame, back to front.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void clip(const Rect& area) = 0;
    virtual void fill(const Placement& where, Color color) = 0;
    /// Multiplies what has been drawn so far.
    virtual void filter(Color color) = 0;
    virtual void picture(const Picture& picture, const PixelRect& part, const Placement& where,
                         Color color) = 0;
    /// `pen` is on the baseline, at the glyph's left. `squash` scales it about that point.
    virtual void glyph(const Glyph& glyph, Vec2 pen, Vec2 squash, Color color) = 0;

    /// The scene has changed, so its large pictures need not be held any longer.
    virtual void forget_backdrops() = 0;

    // What is about to be drawn for the first time may be made ready ahead, so that its first frame need not.
    // A painter that keeps nothing from one frame to the next lets it go.

    /// Pixels of a part of a picture at a size, made off the frame exactly as this painter makes them; it
    /// takes them for that part at that size in place of making it.
    virtual void keep_made_ahead(const Picture& /*picture*/, const PixelRect& /*part*/, bool /*mirrored*/,
                                 Bitmap /*pixels*/) {}
    /// Renders the glyph now, unless it has already.
    virtual void ready_glyph(const Glyph& /*glyph*/) {}
};

}  // namespace engine
