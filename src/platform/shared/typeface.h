#pragma once

#include <array>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/shared/sdl.h"

namespace platform {

/// The game's one font, in its four regional faces.
class Typeface : public engine::Fonts {
public:
    struct Rendering {
        Surface surface;  ///< White; empty for a glyph without ink.
        engine::Vec2 from_pen;
    };

    /// Shared by all runs of the process: measuring the same glyphs again would be the slowest part of a
    /// start.
    static Typeface& shared();

    std::optional<float> advance(char32_t point, engine::Script script) override;
    Rendering render(const engine::Glyph& glyph);

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };
    struct Face {
        Owned<TTF_Font, TTF_CloseFont> font;
        int pixels = 0;
        std::unordered_map<char32_t, std::optional<float>> advances;
    };

    TTF_Font* font(engine::Script script, int pixels, int outline);

    Library _library;
    std::array<Face, 4> _faces;
};

}  // namespace platform
