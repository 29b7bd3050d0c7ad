#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/packed_bitmap.h"
#include "platform/shared/framebuffer.h"

namespace platform {

/// Draws with an SDL renderer, on a GPU or without one. Each sprite is resampled once to the size at which it
/// stands on the screen, so that it is sharp and drawing it is a plain copy.
class SdlPainter : public engine::Painter, public engine::Shapes {
public:
    explicit SdlPainter(SDL_Renderer& renderer) : _renderer(&renderer) {}

    /// Draws a frame into a part of the renderer's target. A `still` is a picture on its own, for which
    /// nothing is stretched to save time. `memory` is the target itself, if that is in main memory.
    void paint(const engine::DrawList& frame, const SDL_Rect& area, bool still, SDL_Surface* memory);
    /// Paints only within `parts` of the area, over what the last frame left there.
    void paint_parts(const engine::DrawList& frame, const SDL_Rect& area, const engine::PixelRegion& parts,
                     SDL_Surface* memory);
    /// Where the last frame stretched a picture for the moment, which the next makes sharp.
    const engine::PixelRegion& stretched_for_now() const { return _stretched_for_now; }
    engine::Bitmap read_back(const SDL_Rect& area) const;
    /// After the renderer has lost them.
    void forget_textures();

    void clip(const engine::Rect& area) override;
    void fill(const engine::Placement& where, engine::Color color) override;
    void filter(engine::Color color) override;
    void picture(const engine::Picture& picture, const engine::PixelRect& part,
                 const engine::Placement& where, engine::Color color) override;
    void glyph(const engine::Glyph& glyph, engine::Vec2 pen, engine::Vec2 squash,
               engine::Color color) override;
    void forget_backdrops() override;
    void keep_made_ahead(const engine::Picture& picture, const engine::PixelRect& part, bool mirrored,
                         engine::Bitmap pixels) override;
    void ready_glyph(const engine::Glyph& glyph) override;
    /// Known of each picture once it has been made at that size. What is asked about is still on the screen,
    /// though it may not be painted again for a long while, and it is kept as what is painted is: once it
    /// were forgotten, what it hides would be painted again.
    std::optional<PictureShape> picture_shape(const engine::Picture& picture, const engine::PixelRect& part,
                                              bool mirrored, int width, int height) override;
    std::optional<engine::PixelRect> glyph_pixels(const engine::Glyph& glyph, engine::Vec2 pen,
                                                  engine::Vec2 squash) override;
    uint64_t times_forgotten() const override { return _times_forgotten; }

private:
    struct Cached {
        engine::Bitmap bitmap;
        Texture texture;  ///< Made when the renderer first needs it.
        engine::Vec2 from_pen;
        uint64_t last_frame = 0;
        PictureShape shape;
    };
    struct Source {
        uint64_t picture = 0;
        engine::PixelRect part;
        bool mirrored = false;
        auto operator<=>(const Source&) const = default;
    };
    struct Sizes {
        std::vector<Cached> made;
        /// Sizes that were stretched to, and in which frame: one that stays is worth making.
        std::map<std::pair<int, int>, uint64_t> stretched;
    };
    struct Page {
        engine::PackedBitmap bitmap;
        uint64_t last_frame = 0;
    };

    /// Replays the frame within each limit in turn.
    void paint_within(const engine::DrawList& frame, const SDL_Rect& area, bool still, SDL_Surface* memory,
                      std::span<const engine::Rect> limits);
    const engine::PackedBitmap* pixels_of(const engine::Picture& picture);
    Cached* sized(const engine::Picture& picture, const Source& source, int width, int height);
    Cached& keep(Sizes& sizes, engine::Bitmap bitmap) const;
    /// The one made at exactly that size, if any.
    static Cached* made_at(Sizes& sizes, int width, int height);
    Cached& rendered(const engine::Glyph& glyph);
    SDL_Texture* uploaded(Cached& cached) const;
    void copy(Cached& cached, const SDL_Rect& to, float clockwise, engine::Color color);
    /// Where a glyph's pixels go.
    static engine::PixelRect placed(const Cached& glyph, engine::Vec2 pen, engine::Vec2 squash);
    void forget_unused();

    SDL_Renderer* _renderer;
    std::optional<Framebuffer> _memory;
    std::map<uint64_t, Page> _pages;
    std::map<Source, Sizes> _pictures;
    std::map<engine::Glyph, Cached> _glyphs;
    engine::Rect _clip;
    engine::Rect _limit;  ///< All that is painted lies within it.
    uint64_t _frame = 0;
    uint64_t _times_forgotten = 0;
    bool _still = false;
    engine::PixelRegion _stretched_for_now;
};

}  // namespace platform
