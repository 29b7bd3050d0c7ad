#pragma once

#include "platform/shared/sdl.h"

namespace platform {

/// Draws straight into the memory behind SDL's software renderer, whose own routines for anything tinted,
/// translucent, stretched or turned take several times as long. Places count from the corner of the `area`.
class Framebuffer {
public:
    /// Of a surface that is there and in the one format that is written here.
    static std::optional<Framebuffer> of(SDL_Surface* surface, const SDL_Rect& area);

    void clip(const SDL_Rect& rect);
    void fill(const SDL_Rect& rect, SDL_Color color) const;
    /// Multiplies all that is within the clip.
    void filter(SDL_Color color) const;
    /// Stretches the picture to `to`, and turns it about the middle of that.
    void copy(const engine::Bitmap& picture, const SDL_Rect& to, float clockwise, SDL_Color tint) const;

private:
    Framebuffer(SDL_Surface& surface, const SDL_Rect& area);

    uint32_t* at(int x, int y) const;
    void copy_mapped(const engine::Bitmap& picture, const engine::Transform& to_screen, SDL_Color tint) const;

    SDL_Surface* _surface;
    SDL_Rect _area;
    SDL_Rect _clip{};
};

}  // namespace platform
