#pragma once

#include "platform/shared/sdl_painter.h"

namespace platform {

/// A renderer, and the 9:16 picture between its bars.
class Display {
public:
    /// `surface` is what the renderer draws on, when that is not a window.
    explicit Display(Renderer renderer, SDL_Surface* surface = nullptr)
        : _renderer(std::move(renderer)), _surface(surface), _painter(*_renderer) {
        measure();
    }

    /// Call after the renderer's output has changed size.
    void measure();
    engine::Vec2 picture_size() const { return {static_cast<float>(_area.w), static_cast<float>(_area.h)}; }
    engine::Vec2 picture_corner() const { return {static_cast<float>(_area.x), static_cast<float>(_area.y)}; }
    engine::Vec2 output_size() const {
        return {static_cast<float>(_output.w), static_cast<float>(_output.h)};
    }

    void draw(bool still = false);
    void present() { SDL_RenderPresent(_renderer.get()); }
    engine::Bitmap capture(bool with_bars);
    SdlPainter& painter() { return _painter; }

private:
    SDL_Surface* memory() const;

    Renderer _renderer;
    SDL_Surface* _surface;
    SdlPainter _painter;
    SDL_Rect _output{};
    SDL_Rect _area{};
};

}  // namespace platform
