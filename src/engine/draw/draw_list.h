#pragma once

#include <optional>
#include <vector>

#include "engine/draw/painter.h"

namespace engine {

/// What a painter knows of the shapes of what it has painted.
class Shapes {
public:
    /// Of a picture drawn upright at a size, from its top left corner.
    struct PictureShape {
        PixelRect visible;  ///< Beyond it, every pixel is clear.
        PixelRect solid;    ///< Within it, every pixel is opaque; it may be empty.
    };

    /// What it is asked about or paints at least once in this many frames, it keeps.
    static constexpr uint64_t frames_kept_unasked = 600;

    virtual ~Shapes() = default;
    /// Once the picture has been painted at `width` by `height` pixels.
    virtual std::optional<PictureShape> picture_shape(const Picture& picture, const PixelRect& part,
                                                      bool mirrored, int width, int height) = 0;
    /// The pixels that the glyph covers, once it has been painted.
    virtual std::optional<PixelRect> glyph_pixels(const Glyph& glyph, Vec2 pen, Vec2 squash) = 0;
    /// Grows each time that something it told of may have been forgotten. While it stays the same, all that
    /// it told of is still known, and need not be asked about again.
    virtual uint64_t times_forgotten() const = 0;
};

/// A few separate rectangles of pixels. Those that touch or nearly touch are one, and past a few, the two
/// whose bounding box reaches least beyond them are that box: painting each costs a pass over the frame.
class PixelRegion {
public:
    PixelRegion() = default;
    explicit PixelRegion(const PixelRect& rect) { add(rect); }

    void add(PixelRect rect);
    void add(const PixelRegion& other);
    const std::vector<PixelRect>& rects() const { return _rects; }
    bool empty() const { return _rects.empty(); }
    int64_t area() const;

private:
    std::vector<PixelRect> _rects;
};

/// A frame's drawing, written down so that it can be compared with the frame before and painted afterwards.
/// Two lists are the same when a painter that keeps to the rules of whole pixels would make the same picture
/// of them.
class DrawList : public Painter {
public:
    /// Writes down the frame as the stage stands now.
    void record();
    /// Marks what lies wholly beneath something opaque that is drawn later, which then is neither painted
    /// nor counted as a change. What `before` was told of the shapes of steps that look the same in both is
    /// taken from it, while the shapes are known still.
    void find_hidden(Shapes& shapes, const DrawList* before = nullptr);
    /// Paints what was written down, is not hidden and may change a pixel within `part`, to which the painter
    /// keeps. The pictures that it names must still be held, as they are until game code next runs.
    void replay(Painter& painter, const PixelRect& part) const;
    /// The pixels that may look otherwise than after `before`: nothing when none do, and the whole screen
    /// when that cannot be told.
    std::optional<PixelRegion> changed_since(const DrawList& before) const;

    void clip(const Rect& area) override;
    void fill(const Placement& where, Color color) override;
    void filter(Color color) override;
    void picture(const Picture& picture, const PixelRect& part, const Placement& where, Color color) override;
    void glyph(const Glyph& glyph, Vec2 pen, Vec2 squash, Color color) override;
    void forget_backdrops() override {}

private:
    enum class Kind { clip, fill, filter, picture, glyph };
    /// What is asked for.
    struct Step {
        Kind kind{};
        Placement where;
        Color color;
        PixelRect part;
        const Picture* picture = nullptr;
        Glyph glyph;
        Vec2 squash;
    };
    /// What that comes to on the screen.
    struct Look {
        Kind kind{};
        PixelRect clip;     ///< What it is drawn within.
        PixelRect pixels;   ///< Where it is upright.
        Placement exactly;  ///< Where it is turned, or is a glyph.
        uint32_t color = 0;
        PixelRect part;
        uint64_t picture = 0;
        Glyph glyph;
        Vec2 squash;
        bool operator==(const Look&) const = default;
    };

    void add(const Step& step, Look look);
    /// The pixels that it may touch, as far as that is known without the painter.
    static PixelRect may_touch(const Look& look);
    struct Shape {
        PixelRect touched;  ///< What it may change, within its clip.
        PixelRect cover;    ///< What it covers with opaque colour; empty when that is not known.
        bool opaque_later = false;
        /// Whether it holds all that can be known, and for how many frames it has been taken from the
        /// frame before without asking, when it does.
        bool settled = false;
        uint16_t untold = 0;
    };
    /// Looked into more closely when anything opaque is drawn after it, which may hide it.
    Shape shape_of(size_t index, const PixelRect& clip, bool opaque_later, Shapes& shapes) const;
    /// The same step's shape in `before`, when it stands in the same place from the start or from the end.
    const Shape* known_before(size_t index, bool opaque_later, const DrawList& before) const;
    /// The pixels that it may change in the picture: all that it may touch, unless what hides it is known.
    PixelRect seen(size_t index) const {
        return index < _seen.size() ? _seen[index] : may_touch(_looks[index]);
    }
    bool hidden(size_t index) const {
        const Kind kind = _looks[index].kind;
        return kind != Kind::clip && kind != Kind::filter && index < _seen.size() &&
               (_seen[index].width <= 0 || _seen[index].height <= 0);
    }

    std::vector<Step> _steps;
    std::vector<Look> _looks;
    /// Which of them are not clips.
    std::vector<size_t> _drawn;
    std::vector<PixelRect> _seen;
    std::vector<Shape> _shapes;
    /// How often the shapes had forgotten what they knew, when these were found.
    uint64_t _shapes_forgotten = 0;
    Rect _clip;
};

}  // namespace engine
