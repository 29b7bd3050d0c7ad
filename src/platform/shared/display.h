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

    /// Draws and presents what has changed since the frame on the screen, and answers where that is: in
    /// pixels of the picture, and empty when nothing has.
    engine::PixelRegion refresh();
    /// The picture on the screen has been lost, or may have been.
    void invalidate() { _shown_valid = false; }
    /// Draws the frame whatever is on the screen, and leaves it to be presented.
    void draw(bool still = false);
    void present() { SDL_RenderPresent(_renderer.get()); }
    engine::Bitmap capture(bool with_bars);
    /// The picture as it stands, without drawing it again.
    engine::Bitmap as_shown() const { return _painter.read_back(_area); }
    SdlPainter& painter() { return _painter; }
    bool stretched_for_now() const { return !_painter.stretched_for_now().empty(); }

private:
    void paint(const engine::DrawList& frame, bool still);
    SDL_Surface* memory() const;

    Renderer _renderer;
    SDL_Surface* _surface;
    SdlPainter _painter;
    SDL_Rect _output{};
    SDL_Rect _area{};
    engine::DrawList _frame;
    /// What the last refresh presented, and on what output.
    engine::DrawList _shown;
    SDL_Rect _shown_output{};
    bool _shown_valid = false;
};

}  // namespace platform
