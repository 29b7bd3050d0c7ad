#pragma once

#include <optional>
#include <vector>

#include "engine/draw/painter.h"

namespace engine {

/// A frame's drawing, written down so that it can be compared with the frame before and painted afterwards.
/// Two lists are the same when a painter that keeps to the rules of whole pixels would make the same picture
/// of them.
class DrawList : public Painter {
public:
    /// Writes down the frame as the stage stands now.
    void record();
    /// Paints what was written down. The pictures that it names must still be held, as they are until game
    /// code next runs.
    void replay(Painter& painter) const;
    bool operator==(const DrawList& other) const { return _looks == other._looks; }
    /// The pixels that may look otherwise than after `before`: nothing when none do, and the whole screen
    /// when that cannot be told.
    std::optional<PixelRect> changed_since(const DrawList& before) const;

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
    /// The pixels that it may touch.
    static PixelRect reach(const Look& look);

    std::vector<Step> _steps;
    std::vector<Look> _looks;
    Rect _clip;
};

}  // namespace engine
