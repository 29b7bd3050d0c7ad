/*
 * Times a fixed drawing load on SDL's software renderer, without any of the game's code, as a
 * measure for the game's own frames. Textures are made once up front, and each frame then copies
 * the backdrop and the moving sprites.
 */
#include "bench/bare_loop.h"

#include "bench/figures.h"
#include "platform/shared/sdl.h"

namespace bench {
namespace {

using platform::checked;

constexpr int frames = 1000;
constexpr int sprites = 120;
constexpr int side = 96;

platform::Texture make_texture(SDL_Renderer& renderer, Uint32 format, int width,
                               const std::vector<uint32_t>& pixels) {
    // The height follows from the pixel count, which must be a multiple of the width.
    const int height = static_cast<int>(pixels.size()) / width;
    platform::Texture texture(
        checked(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height), "texture"));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    return texture;
}

std::vector<uint32_t> soft_edged_disc() {
    constexpr float radius = side / 2.0F;
    std::vector<uint32_t> pixels;
    for (float y = 0.5F - radius; y < radius; ++y) {
        for (float x = 0.5F - radius; x < radius; ++x) {
            // The edge fades over one pixel: a centre 47.5 away from the middle of a disc of
            // radius 48 is half covered and gets an alpha of 127.
            const float cover = std::clamp(radius - std::hypot(x, y), 0.0F, 1.0F);
            pixels.push_back(static_cast<uint32_t>(cover * 255) << 24 | 0xF08050);
        }
    }
    return pixels;
}

}  // namespace

std::vector<double> time_bare_loop(int width, int height) {
    // Declared before the renderer that draws into it, so that it is destroyed after it.
    const platform::Surface screen(
        checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), "screen"));
    const platform::Renderer renderer(checked(SDL_CreateSoftwareRenderer(screen.get()), "cannot draw"));
    const auto backdrop = make_texture(*renderer, SDL_PIXELFORMAT_XRGB8888, width,
                                       std::vector<uint32_t>(static_cast<size_t>(width) * height, 0x3558A0));
    const auto sprite = make_texture(*renderer, SDL_PIXELFORMAT_ARGB8888, side, soft_edged_disc());
    SDL_SetTextureBlendMode(sprite.get(), SDL_BLENDMODE_BLEND);

    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch watch;
        SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
        for (int i = 0; i < sprites; ++i) {
            // The remainders keep every sprite wholly on the screen, which must be larger than a
            // sprite both ways. At 1188 x 2112, sprite 10 starts at (1310 % 1092, 2570 % 2016) =
            // (218, 554) and moves one pixel a frame.
            const SDL_Rect to{(i * 131 + frame) % (width - side), (i * 257 + frame) % (height - side), side,
                              side};
            SDL_RenderCopy(renderer.get(), sprite.get(), nullptr, &to);
        }
        // Presenting belongs to the measured time, because SDL may hold drawing calls back until
        // then.
        SDL_RenderPresent(renderer.get());
        times.push_back(watch.elapsed());
    }
    return times;
}

}  // namespace bench
