#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/draw/painter.h"

namespace platform {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns something of a C library, given the function that releases it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

template <class T>
T* checked(T* made, const char* what) {
    if (made == nullptr) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    return made;
}

}  // namespace platform
