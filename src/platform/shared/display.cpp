#include "platform/shared/display.h"

namespace platform {

void Display::measure() {
    SDL_GetRendererOutputSize(_renderer.get(), &_output.w, &_output.h);
    _area.w = std::max(1, std::min(_output.w, (_output.h * 9 + 8) / 16));
    _area.h = std::max(1, std::min(_output.h, (_output.w * 16 + 4) / 9));
    _area.x = (_output.w - _area.w) / 2;
    _area.y = (_output.h - _area.h) / 2;
}

void Display::draw(bool still) {
    if (_area.w != _output.w || _area.h != _output.h) {
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(_renderer.get());
    }
    _painter.paint(_area, still, memory());
}

SDL_Surface* Display::memory() const {
    SDL_Window* window = SDL_RenderGetWindow(_renderer.get());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    // A window's surface is replaced whenever its size changes.
    return window != nullptr && (info.flags & SDL_RENDERER_SOFTWARE) != 0 ? SDL_GetWindowSurface(window)
                                                                          : _surface;
}

engine::Bitmap Display::capture(bool with_bars) {
    draw(true);
    return _painter.read_back(with_bars ? _output : _area);
}

}  // namespace platform
