#include "platform/shared/display.h"

namespace platform {

void Display::measure() {
    SDL_GetRendererOutputSize(_renderer.get(), &_output.w, &_output.h);
    _area.w = std::max(1, std::min(_output.w, (_output.h * 9 + 8) / 16));
    _area.h = std::max(1, std::min(_output.h, (_output.w * 16 + 4) / 9));
    _area.x = (_output.w - _area.w) / 2;
    _area.y = (_output.h - _area.h) / 2;
}

engine::PixelRegion Display::refresh() {
    _frame.record();
    _frame.find_hidden(_painter, &_shown);
    const bool as_shown = _shown_valid && SDL_RectEquals(&_output, &_shown_output) == SDL_TRUE;
    auto changed = as_shown ? _frame.changed_since(_shown) : std::nullopt;
    // A picture stretched for the moment is made sharp in the next frame, even where nothing else changes.
    if (changed) changed->add(_painter.stretched_for_now());
    // Kept even when it looks the same, as it may know more of what is hidden.
    std::swap(_frame, _shown);
    if (changed && changed->empty()) return {};
    // What lies in main memory keeps the last frame, so only what changed need be painted again.
    SDL_Surface* target = memory();
    SDL_Window* window = SDL_RenderGetWindow(_renderer.get());
    if (changed && target != nullptr) {
        _painter.paint_parts(_shown, _area, *changed, target);
        // The window's own surface is shown a part at a time; anything else as a whole.
        if (window != nullptr) {
            std::vector<SDL_Rect> shown;
            for (const auto& [x, y, width, height] : changed->rects()) {
                const SDL_Rect part{x + _area.x, y + _area.y, width, height};
                if (SDL_IntersectRect(&part, &_area, &shown.emplace_back()) == SDL_FALSE) shown.pop_back();
            }
            if (!shown.empty())
                SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
        } else {
            present();
        }
    } else {
        paint(_shown, false);
        present();
    }
    _shown_output = _output;
    _shown_valid = true;
    return changed.value_or(engine::PixelRegion({0, 0, _area.w, _area.h}));
}

void Display::draw(bool still) {
    _frame.record();
    _frame.find_hidden(_painter);
    paint(_frame, still);
    // The screen's memory may hold this frame now, and not the one presented.
    invalidate();
}

void Display::paint(const engine::DrawList& frame, bool still) {
    if (_area.w != _output.w || _area.h != _output.h) {
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(_renderer.get());
    }
    _painter.paint(frame, _area, still, memory());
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
