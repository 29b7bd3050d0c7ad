/*
 * Measures and renders single glyphs with SDL_ttf, from one font file opened once for each script.
 * Both paths go through font(), which opens a face on first use and afterwards changes its size
 * and outline in place. Advances are kept for each face as fractions of the font size, while
 * renderings are made anew at each call.
 */
#include "platform/shared/typeface.h"

#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

/// The faces of the collection, in the order of `engine::Script`.
constexpr std::array<long, 4> face_index{2, 3, 0, 1};
/// The font's own units, so that advances come out exact.
constexpr int measuring_pixels = 1000;

}  // namespace

// The library is declared before the faces, so it starts before a font is opened and quits after
// the fonts are closed.
Typeface::Library::Library() {
    if (TTF_Init() != 0) throw engine::FatalError(std::string("cannot draw text: ") + TTF_GetError());
}

Typeface& Typeface::shared() {
    static Typeface typeface;
    return typeface;
}

// The result is the script's one shared font, so a later call for the same script changes the size
// and outline under a pointer still held.
TTF_Font* Typeface::font(engine::Script script, int pixels, int outline) {
    const auto index = static_cast<size_t>(script);
    Face& face = _faces.at(index);
    if (!face.font) {
        face.font.reset(TTF_OpenFontIndex(TIDESIDE_FONT, pixels, face_index.at(index)));
        if (!face.font) throw engine::FatalError("cannot open the font " TIDESIDE_FONT);
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
    }
    if (std::exchange(face.pixels, pixels) != pixels) TTF_SetFontSize(face.font.get(), pixels);
    if (TTF_GetFontOutline(face.font.get()) != outline) TTF_SetFontOutline(face.font.get(), outline);
    return face.font.get();
}

std::optional<float> Typeface::advance(char32_t point, engine::Script script) {
    const auto [entry, is_new] = _faces.at(static_cast<size_t>(script)).advances.try_emplace(point);
    // A glyph that the face lacks is remembered too, as an empty entry, and is not looked up
    // again.
    if (!is_new) return entry->second;
    TTF_Font* measuring = font(script, measuring_pixels, 0);
    int pixels = 0;
    if (TTF_GlyphIsProvided32(measuring, point) != 0 &&
        TTF_GlyphMetrics32(measuring, point, nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
        // An advance of 520 pixels at the measuring size becomes 0.52 of the font size.
        entry->second = static_cast<float>(pixels) / measuring_pixels;
    }
    return entry->second;
}

Typeface::Rendering Typeface::render(const engine::Glyph& glyph) {
    TTF_Font* sized = font(glyph.script, glyph.pixels, glyph.outline);
    // A glyph that reaches left of the pen is shifted into its surface.
    int left = 0;
    TTF_GlyphMetrics32(sized, glyph.point, &left, nullptr, nullptr, nullptr, nullptr);
    // With a left edge of -3 and an outline of 2, the surface starts 5 pixels left of the pen; a
    // positive left edge counts as 0.
    const int x = std::min(left, 0) - glyph.outline;
    const int y = glyph.outline - TTF_FontAscent(sized);  // The ascent counts the outline twice.
    return {Surface(TTF_RenderGlyph32_Blended(sized, glyph.point, {255, 255, 255, 255})),
            {static_cast<float>(x), static_cast<float>(y)}};
}

}  // namespace platform
