/*
 * Replays a draw list onto an SDL renderer, or straight into its surface when `Framebuffer::of`
 * accepts that. `paint` and `paint_parts` both lead to `paint_within`, which sets the state of the
 * frame and hands this painter to the list once for each limit. Pictures are resampled to the size
 * they are drawn at and glyphs rendered once, and both are kept with the number of the frame that
 * last used them, by which old ones are dropped. Pixels stay in the cached bitmap for direct
 * drawing but move to a texture for SDL, so a change to direct drawing has to empty the caches
 * first.
 */
#include "platform/shared/sdl_painter.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/core/log.h"
#include "engine/draw/page.h"
#include "platform/shared/bitmaps.h"
#include "platform/shared/typeface.h"

namespace platform {
namespace {

using engine::Color;
using engine::Rect;
using engine::upright;
using engine::Vec2;

constexpr uint64_t frames_between_sweeps = 60;
/// The pages held at once; the one unused for longest goes first.
constexpr size_t most_page_bytes = 24'000'000;
constexpr int backdrop_pixels = 300 * 300;
/// How far a texture is enlarged, while a size is changing, before a sharper one is made.
constexpr float most_stretch = 1.3F;

SDL_Rect sdl_rect(const engine::PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

SDL_Rect pixels_by_edges(const Rect& rect) {
    return sdl_rect(engine::by_edges(rect));
}

SDL_Rect pixels_by_size(const Rect& rect) {
    return sdl_rect(engine::by_size(rect));
}

/// The bitmap without its clear margins.
engine::PixelRect visible_part(const engine::Bitmap& bitmap) {
    const int width = bitmap.width;
    const auto clear_row = [&](int y) {
        return std::ranges::all_of(std::span(bitmap.pixels).subspan(size_t(y) * width, width),
                                   [](uint32_t pixel) { return pixel >> 24 == 0; });
    };
    // Looks only at the rows that are left after trimming, which is why rows are trimmed first.
    const auto clear_column = [&](int x, int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            if (bitmap.pixels[size_t(y) * width + x] >> 24 != 0) return false;
        }
        return true;
    };
    int top = 0;
    int bottom = bitmap.height;
    while (top < bottom && clear_row(top)) ++top;
    while (bottom > top && clear_row(bottom - 1)) --bottom;
    // A bitmap that is clear throughout ends here. Past this point some pixel is visible, so the
    // columns cannot shrink to nothing.
    if (top == bottom) return {};
    int left = 0;
    int right = width;
    while (left < right && clear_column(left, top, bottom)) ++left;
    while (right > left && clear_column(right - 1, top, bottom)) --right;
    return {left, top, right - left, bottom - top};
}

/// A large rectangle of opaque pixels about the middle of the bitmap: rows are added above or below,
/// whichever keeps it wider, and the largest of the rectangles passed through is taken.
engine::PixelRect solid_middle(const engine::Bitmap& bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    if (width <= 0 || height <= 0) return {};
    const int middle = width / 2;
    const auto opaque = [&](int x, int y) { return bitmap.pixels[size_t(y) * width + x] >> 24 == 255; };
    // Each row's opaque run through the middle column, as [left, right).
    std::vector<std::pair<int, int>> runs(height, {middle, middle});
    for (int y = 0; y < height; ++y) {
        // A row that is not opaque in the middle column keeps its empty run, which blocks growth
        // past it.
        if (!opaque(middle, y)) continue;
        int left = middle;
        int right = middle + 1;
        while (left > 0 && opaque(left - 1, y)) --left;
        while (right < width && opaque(right, y)) ++right;
        runs[y] = {left, right};
    }
    // When the middle pixel itself is not opaque this run is empty, the loop below never starts
    // and the result is empty.
    int top = height / 2;
    int bottom = top + 1;
    auto [left, right] = runs[top];
    engine::PixelRect best;
    // A row 10 wide counts 10; joined by one that leaves 6 it counts 12 and is taken. A third that
    // leaves 3 makes only 9, so the 12 stays, but growth goes on since later rows may still add up
    // to more.
    const auto keep = [&] {
        if (int64_t{right - left} * (bottom - top) > int64_t{best.width} * best.height)
            best = {left, top, right - left, bottom - top};
    };
    while (left < right) {
        keep();
        // The width left if row `y` were joined: -1 beyond the bitmap, and 0 for a row with an
        // empty run, since every other run holds the middle column.
        const auto narrowed = [&](int y) {
            return y < 0 || y >= height ? -1
                                        : std::min(right, runs[y].second) - std::max(left, runs[y].first);
        };
        const int up = narrowed(top - 1);
        const int down = narrowed(bottom);
        if (up <= 0 && down <= 0) break;
        // Either way `y` is the row just joined: `top` moves before it is read, `bottom` after.
        // Ties go upwards.
        const int y = up >= down ? --top : bottom++;
        left = std::max(left, runs[y].first);
        right = std::min(right, runs[y].second);
    }
    return best;
}

/// The picture's pixels at this size, when they were resampled before it was first drawn.
engine::Bitmap* made_ahead(const engine::Picture& picture, const engine::PixelRect& part, bool mirrored,
                           int width, int height) {
    engine::Bitmap* drawn = picture.drawn.get();
    // Only the whole picture, unmirrored and at exactly this size, will do; anything else has to
    // be resampled from its page.
    if (drawn == nullptr || mirrored || drawn->width != width || drawn->height != height) return nullptr;
    const bool whole = part == engine::PixelRect{0, 0, picture.bitmap->width, picture.bitmap->height};
    return whole ? drawn : nullptr;
}

SDL_Color sdl_color(Color color) {
    using engine::channel_byte;
    return {channel_byte(color.r), channel_byte(color.g), channel_byte(color.b), channel_byte(color.a)};
}

}  // namespace

void SdlPainter::paint(const engine::DrawList& frame, const SDL_Rect& area, bool still, SDL_Surface* memory) {
    // Far enough beyond the area for what is turned about a point inside it.
    const auto beyond = static_cast<float>(area.w + area.h);
    // A `Rect` holds two corners, so an area of 800 by 600 gives a limit from -1400 to 2800 both
    // ways.
    const Rect everywhere{{-beyond, -beyond}, {2 * beyond, 2 * beyond}};
    paint_within(frame, area, still, memory, {&everywhere, 1});
}

// Replays the whole list once for each part, confined to that part. With no parts nothing is
// drawn, though the frame still counts.
void SdlPainter::paint_parts(const engine::DrawList& frame, const SDL_Rect& area,
                             const engine::PixelRegion& parts, SDL_Surface* memory) {
    const auto corner = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    std::vector<Rect> limits;
    for (const engine::PixelRect& part : parts.rects())
        limits.push_back({corner(part.x, part.y), corner(part.x + part.width, part.y + part.height)});
    paint_within(frame, area, false, memory, limits);
}

void SdlPainter::paint_within(const engine::DrawList& frame, const SDL_Rect& area, bool still,
                              SDL_Surface* memory, std::span<const Rect> limits) {
    const bool was_in_memory = std::exchange(_memory, Framebuffer::of(memory, area)).has_value();
    // Pictures and glyphs that were uploaded have given up their pixels, which direct drawing
    // reads. The other way round nothing need go, as a bitmap can still be uploaded.
    if (_memory && !was_in_memory) forget_textures();
    _still = still;
    _stretched_for_now = {};
    SDL_RenderSetViewport(_renderer, &area);
    // What SDL has queued must reach the surface before anything is written there directly, or it
    // would land on top.
    if (_memory) SDL_RenderFlush(_renderer);
    for (const Rect& limit : limits) {
        _limit = limit;
        // SDL's clip is lifted after each paint and the framebuffer is made anew, so a clip
        // remembered from before would make `clip` skip setting it again.
        _clip = {};
        frame.replay(*this, engine::by_edges(limit));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderSetViewport(_renderer, nullptr);
    // Counted after the replay, so that everything used in one paint bears the same number.
    if (++_frame % frames_between_sweeps == 0) forget_unused();
}

engine::Bitmap SdlPainter::read_back(const SDL_Rect& area) const {
    engine::Bitmap bitmap{area.w, area.h, std::vector<uint32_t>(static_cast<size_t>(area.w) * area.h)};
    if (SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), area.w * 4) !=
        0) {
        throw std::runtime_error(std::string("cannot capture the screen: ") + SDL_GetError());
    }
    // Sets the alpha byte, so the capture is opaque whatever the renderer left there.
    for (uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
    return bitmap;
}

void SdlPainter::clip(const Rect& asked) {
    // Whatever the list asks for, drawing stays within the part being painted. The clip is kept
    // unrounded for the tests in `picture` and `glyph`, while SDL and the framebuffer get whole
    // pixels.
    const Rect area = asked.intersection(_limit);
    if (std::exchange(_clip, area) == area) return;
    const SDL_Rect rect = pixels_by_edges(area);
    SDL_RenderSetClipRect(_renderer, &rect);
    if (_memory) _memory->clip(rect);
}

void SdlPainter::fill(const engine::Placement& where, Color color) {
    const SDL_Color bytes = sdl_color(color);
    // Set for turned rectangles too, because SDL_RenderGeometry without a texture uses the
    // renderer's blend mode. Their colour comes from the vertices instead.
    SDL_SetRenderDrawBlendMode(_renderer, bytes.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (upright(where.clockwise)) {
        const SDL_Rect rect = pixels_by_edges(where.rect.intersection(_clip));
        if (_memory) return _memory->fill(rect, bytes);
        SDL_SetRenderDrawColor(_renderer, bytes.r, bytes.g, bytes.b, bytes.a);
        if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(_renderer, &rect);
        return;
    }
    // Maps the square from -1 to 1 onto the turned rectangle, so its four corners are the corners
    // to draw.
    const auto turn = engine::Transform::of(where.rect.centre(), where.rect.size() / 2, where.clockwise);
    const auto corner = [&](float x, float y) {
        return SDL_Vertex{{turn({x, y}).x, turn({x, y}).y}, bytes, {}};
    };
    const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, corners.data(), corners.size(), triangles.data(),
                       triangles.size());
    // Turned fills go through SDL even when the rest is written directly, so they are flushed at
    // once to keep the order of drawing.
    if (_memory) SDL_RenderFlush(_renderer);
}

void SdlPainter::filter(Color color) {
    const SDL_Color bytes = sdl_color(color);
    if (_memory) return _memory->filter(bytes);
    // Multiplies what is already there by the colour: white leaves it alone and black blots it
    // out. A null rectangle means the whole viewport, which SDL still confines to the clip.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(_renderer, bytes.r, bytes.g, bytes.b, 255);
    SDL_RenderFillRect(_renderer, nullptr);
}

void SdlPainter::picture(const engine::Picture& picture, const engine::PixelRect& part,
                         const engine::Placement& where, Color color) {
    const SDL_Rect to = pixels_by_size(where.rect);
    if (to.w <= 0 || to.h <= 0) return;
    if (upright(where.clockwise)) {
        // By whole pixels, as it is placed, so that what is passed over depends on nothing finer.
        const SDL_Rect clip = pixels_by_edges(_clip);
        if (SDL_HasIntersection(&to, &clip) == SDL_FALSE) return;
    } else if (engine::reach_of(where).intersection(_clip).empty()) {
        return;
    }
    // Angle and colour are not part of the key, since they are applied when copying; a mirrored
    // picture has pixels of its own.
    Cached* cached = sized(picture, {picture.id, part, where.mirrored}, to.w, to.h);
    if (cached == nullptr) return;
    copy(*cached, to, where.clockwise, color);
    // Holds even after an upload, which empties the pixels but leaves the width and height.
    if (cached->bitmap.width == to.w && cached->bitmap.height == to.h) return;
    // Stretched from another size for the moment, where it lies within the clip.
    const SDL_Rect reach = sdl_rect(engine::pixels_reached(where));
    const SDL_Rect clip = pixels_by_edges(_clip);
    SDL_Rect stretched{};
    if (SDL_IntersectRect(&reach, &clip, &stretched) == SDL_TRUE)
        _stretched_for_now.add({stretched.x, stretched.y, stretched.w, stretched.h});
}

void SdlPainter::glyph(const engine::Glyph& glyph, Vec2 pen, Vec2 squash, Color color) {
    // Tested before rendering, so that glyphs out of sight cost neither time nor memory.
    if (engine::reach_of(glyph, pen).intersection(_clip).empty()) return;
    Cached& cached = rendered(glyph);
    const SDL_Rect to = sdl_rect(placed(cached, pen, squash));
    // A glyph that rendered to nothing has an empty bitmap, from which no texture could be made.
    if (to.w > 0 && to.h > 0) copy(cached, to, 0, color);
}

// Fills the cache without drawing, after which `glyph_pixels` can answer for this glyph.
void SdlPainter::ready_glyph(const engine::Glyph& glyph) {
    rendered(glyph);
}

SdlPainter::Cached& SdlPainter::rendered(const engine::Glyph& glyph) {
    const auto [entry, is_new] = _glyphs.try_emplace(glyph);
    Cached& cached = entry->second;
    // A glyph without a surface is kept as well, so it is not rendered again at each use. The
    // stamp keeps a new one from looking long unused at the next sweep.
    if (is_new) {
        const auto rendering = Typeface::shared().render(glyph);
        if (rendering.surface) cached.bitmap = to_bitmap(*rendering.surface);
        cached.from_pen = rendering.from_pen;
        cached.last_frame = _frame;
    }
    return cached;
}

// Used both for drawing and by `glyph_pixels`, so the two agree. With the pen at 100, an offset of
// 2, a width of 10 and a squash of 0.5, the glyph runs from 101 to 106.
engine::PixelRect SdlPainter::placed(const Cached& glyph, Vec2 pen, Vec2 squash) {
    const Vec2 corner = pen + glyph.from_pen * squash;
    const Vec2 size =
        Vec2{static_cast<float>(glyph.bitmap.width), static_cast<float>(glyph.bitmap.height)} * squash;
    return engine::by_size({corner, corner + size});
}

// Never renders: a glyph not in the cache gives nothing. Asking counts as use and keeps it from
// being swept.
std::optional<engine::PixelRect> SdlPainter::glyph_pixels(const engine::Glyph& glyph, Vec2 pen, Vec2 squash) {
    const auto found = _glyphs.find(glyph);
    if (found == _glyphs.end()) return std::nullopt;
    found->second.last_frame = _frame;
    return placed(found->second, pen, squash);
}

void SdlPainter::copy(Cached& cached, const SDL_Rect& to, float clockwise, Color color) {
    const SDL_Color bytes = sdl_color(color);
    cached.last_frame = _frame;
    if (_memory) return _memory->copy(cached.bitmap, to, upright(clockwise) ? 0 : clockwise, bytes);
    SDL_Texture* texture = uploaded(cached);
    // Tint and alpha stay with the texture from one copy to the next, so both are set each time.
    SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(texture, bytes.a);
    if (upright(clockwise)) {
        SDL_RenderCopy(_renderer, texture, nullptr, &to);
    } else {
        // A null centre turns it about the middle of `to`. Mirroring is already in the pixels,
        // hence no flip.
        SDL_RenderCopyEx(_renderer, texture, nullptr, &to, clockwise, nullptr, SDL_FLIP_NONE);
    }
}

// Gives the picture at this exact size, or for the moment a near one to be stretched. Null means
// that its pixels could not be had.
SdlPainter::Cached* SdlPainter::sized(const engine::Picture& picture, const Source& source, int width,
                                      int height) {
    Sizes& sizes = _pictures[source];
    if (Cached* exact = made_at(sizes, width, height)) return exact;
    Cached* nearest = nullptr;
    for (Cached& cached : sizes.made) {
        const bool sharp_enough =
            static_cast<float>(cached.bitmap.width) * most_stretch >= static_cast<float>(width) &&
            static_cast<float>(cached.bitmap.height) * most_stretch >= static_cast<float>(height);
        // Among those sharp enough the narrowest is taken. A bitmap 100 wide can serve for 120 but
        // not for 140; larger ones always pass.
        if (sharp_enough && (nearest == nullptr || cached.bitmap.width < nearest->bitmap.width))
            nearest = &cached;
    }
    if (nearest != nullptr && !_still) {
        // The first frame that asks for a size notes its number and makes do with the nearest. If
        // a later frame asks for the same size it is made exactly, so a size that changes at every
        // frame is not resampled each time.
        const auto [since, is_new] = sizes.stretched.try_emplace({width, height}, _frame);
        if (since->second == _frame) return nearest;
    }
    engine::Bitmap* ahead = made_ahead(picture, source.part, source.mirrored, width, height);
    const engine::PackedBitmap* pixels = ahead != nullptr ? nullptr : pixels_of(picture);
    // A failure leaves an entry without bitmaps, which the next sweep removes.
    if (ahead == nullptr && (pixels == nullptr || !pixels->holds(source.part))) {
        engine::fault("missing picture " + picture.file.string());
        return nullptr;
    }
    // Pixels made ahead are taken, not copied, leaving an empty bitmap behind; if this size is
    // swept later, it is resampled from the page.
    return &keep(sizes, ahead != nullptr ? std::exchange(*ahead, {})
                                         : resample(*pixels, source.part, width, height, source.mirrored));
}

SdlPainter::Cached& SdlPainter::keep(Sizes& sizes, engine::Bitmap bitmap) const {
    Cached& made = sizes.made.emplace_back(Cached{std::move(bitmap)});
    // Has to be worked out now, while the pixels are here, because an upload empties them.
    made.shape = {visible_part(made.bitmap), solid_middle(made.bitmap)};
    made.last_frame = _frame;
    return made;
}

void SdlPainter::keep_made_ahead(const engine::Picture& picture, const engine::PixelRect& part, bool mirrored,
                                 engine::Bitmap pixels) {
    Sizes& sizes = _pictures[{picture.id, part, mirrored}];
    // If this size is there already, the new pixels are dropped.
    if (made_at(sizes, pixels.width, pixels.height) == nullptr) keep(sizes, std::move(pixels));
}

SdlPainter::Cached* SdlPainter::made_at(Sizes& sizes, int width, int height) {
    const auto found = std::ranges::find_if(sizes.made, [&](const Cached& cached) {
        return cached.bitmap.width == width && cached.bitmap.height == height;
    });
    return found != sizes.made.end() ? &*found : nullptr;
}

std::optional<engine::Shapes::PictureShape> SdlPainter::picture_shape(const engine::Picture& picture,
                                                                      const engine::PixelRect& part,
                                                                      bool mirrored, int width, int height) {
    const auto found = _pictures.find({picture.id, part, mirrored});
    Cached* cached = found != _pictures.end() ? made_at(found->second, width, height) : nullptr;
    if (cached == nullptr) return std::nullopt;
    cached->last_frame = _frame;
    return cached->shape;
}

const engine::PackedBitmap* SdlPainter::pixels_of(const engine::Picture& picture) {
    if (!_pages.contains(picture.id)) {
        auto bitmap = engine::read_page(picture);
        // Failure is not remembered, so the page is read again the next time it is wanted.
        if (!bitmap) return nullptr;
        size_t held = bitmap->bytes_held();
        for (const auto& entry : _pages) held += entry.second.bitmap.bytes_held();
        // The new page is counted in before it is added. With 10 and 9 million bytes held, 8 more
        // make 27, so the page unused for longest goes; if that is the one of 10, 17 remain. A
        // page over the limit by itself is still kept, once all others are gone.
        while (held > most_page_bytes && !_pages.empty()) {
            const auto oldest = std::ranges::min_element(
                _pages, {}, [](const auto& entry) { return entry.second.last_frame; });
            held -= oldest->second.bitmap.bytes_held();
            _pages.erase(oldest);
        }
        _pages.emplace(picture.id, Page{std::move(*bitmap)});
    }
    Page& page = _pages.at(picture.id);
    page.last_frame = _frame;
    // Points into the cache, so it is good only until a later call drops the page.
    return &page.bitmap;
}

SDL_Texture* SdlPainter::uploaded(Cached& cached) const {
    // Each bitmap is uploaded once; after that only its width and height are left to read.
    if (cached.texture) return cached.texture.get();
    const auto& [width, height, pixels] = cached.bitmap;
    // Streaming, because the software renderer run-length encodes other textures anew at each change of tint.
    cached.texture.reset(checked(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height),
        "texture"));
    SDL_UpdateTexture(cached.texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
    // The texture holds them now.
    cached.bitmap.pixels = std::vector<uint32_t>();
    return cached.texture.get();
}

void SdlPainter::forget_unused() {
    const auto stale = [this](const Cached& cached) {
        // Added to the stamp and not taken from `_frame`, which would fall below zero in the first
        // frames.
        return cached.last_frame + frames_kept_unasked < _frame;
    };
    size_t forgotten = std::erase_if(_glyphs, [&](const auto& entry) { return stale(entry.second); });
    for (auto& [source, sizes] : _pictures) {
        forgotten += std::erase_if(sizes.made, stale);
        // Keeps the notes from piling up. At worst a size is stretched for one more frame.
        sizes.stretched.clear();
    }
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.made.empty(); });
    if (forgotten > 0) ++_times_forgotten;
}

// Drops the large pictures whether or not they were used lately: one of 300 by 300 stays, one of
// 301 by 300 goes. Glyphs and pages are left alone.
void SdlPainter::forget_backdrops() {
    size_t forgotten = 0;
    for (auto& [source, sizes] : _pictures) {
        forgotten += std::erase_if(sizes.made, [](const Cached& cached) {
            return cached.bitmap.width * cached.bitmap.height > backdrop_pixels;
        });
    }
    if (forgotten > 0) ++_times_forgotten;
}

// Bitmaps go along with their textures, but pages stay, so pictures can be resampled without
// reading those again.
void SdlPainter::forget_textures() {
    _pictures.clear();
    _glyphs.clear();
    ++_times_forgotten;
}

}  // namespace platform
