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
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    auto operator<=>(const PixelRect&) const = default;
};

/// Where something goes on the screen, in pixels from the top left. It is mirrored first, then turned.
struct Placement {
    Rect rect;
    float clockwise = 0;
    bool mirrored = false;
};

/// The font's regional forms of the shared characters.
enum class Script { simplified_chinese, traditional_chinese, japanese, korean };

struct Glyph {
    char32_t point = 0;
    Script script = Script::simplified_chinese;
    int pixels = 0;   ///< The font's size.
    int outline = 0;  ///< With this many pixels, the glyph's outline is drawn in place of the glyph.
    auto operator<=>(const Glyph&) const = default;
};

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
};

}  // namespace engine
