/*
 * Turns picture files into bitmaps and back, and resizes bitmaps. Decoding reads the size from the
 * file's header, refuses what is over the limits, lets SDL_image load the rest, checks the real
 * size, and shrinks the result through `resample` if it is wider than asked. Encoding streams the
 * library's output into a string. Loading and saving share one mutex, while conversion and
 * resizing run outside it.
 */
#include "platform/shared/bitmaps.h"

#include <cstring>
#include <mutex>
#include <utility>

#include <SDL_image.h>

namespace platform {
namespace {

using engine::Bitmap;

constexpr uint32_t longest_side = 4096;

/// The image library notes what it has set up at every load and save, so pictures are read and written on one
/// thread at a time.
std::mutex image_library;

// Bytes 01 02 give 1 * 256 + 2 = 258. Past the end it answers 0 or a value from fewer bytes
// instead of throwing, so `declared_size` can probe a file that is cut short.
uint32_t big_endian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

struct Size {
    uint32_t width, height;
};

/// The size that the file's header declares, read before any memory is set aside for it.
std::optional<Size> declared_size(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
        return Size{big_endian(bytes, 16, 4), big_endian(bytes, 20, 4)};
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // Each JPEG segment is two marker bytes and then a length that counts itself, so a segment at
    // 2 with length 16 leads to the next at 20. The walk ends by itself at the end of the data,
    // where `big_endian` answers 0 and not 0xFF.
    for (size_t at = 2; big_endian(bytes, at, 1) == 0xFF; at += 2 + big_endian(bytes, at + 2, 2)) {
        const uint32_t marker = big_endian(bytes, at + 1, 1);
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA) || marker == 0xFF) break;
        // These frame headers hold the height before the width. Later markers that pass the test
        // above, such as 0xC4 for Huffman tables, are stepped over.
        if (marker <= 0xC2) return Size{big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2)};
    }
    return std::nullopt;
}

bool within(uint32_t width, uint32_t height, const engine::PictureLimits& limits) {
    return width <= longest_side && height <= longest_side && int64_t{width} * height <= limits.most_pixels;
}

/// Blue, green, red and alpha, the colours multiplied by the alpha.
using Channels = float __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(4)));
using Integers = int32_t __attribute__((vector_size(16)));

// Multiplying by the alpha makes a clear pixel weigh nothing in an average. Half solid red and
// half clear sums to red 127.5 and alpha 127.5, which `pack` turns back into full red at alpha
// 127, not into a darker red.
Channels unpack(uint32_t pixel) {
    const Channels channels =
        __builtin_convertvector(__builtin_convertvector(std::bit_cast<Bytes>(pixel), Integers), Channels);
    const float alpha = channels[3] / 255;
    return channels * Channels{alpha, alpha, alpha, 1};
}

uint32_t pack(Channels channels) {
    // Too faint to show, and an alpha of 0 would make the division below meaningless.
    if (channels[3] < 0.5F) return 0;
    const float boost = 255 / channels[3];
    // The conversion to integers cuts off, so 0.49 rounds to the nearest while a full 255 stays
    // below 256, which would wrap to 0 as a byte.
    const Channels straight = channels * Channels{boost, boost, boost, 1} + 0.49F;
    return std::bit_cast<uint32_t>(
        __builtin_convertvector(__builtin_convertvector(straight, Integers), Bytes));
}

/// For each pixel of a resized line: the first source pixel that counts, and the weights from there on.
struct Weights {
    // Both lengths must be at least 1. Going from 4 to 2, the step and span are 2 and pixel 0
    // weighs its three taps 0.5, 0.5 and 0. Going from 2 to 4, the span stays 1 and pixel 1 covers
    // 0.25 to 1.25, so its taps weigh 0.75 and 0.25.
    Weights(int from, int to) {
        const float step = static_cast<float>(from) / static_cast<float>(to);
        const float span = std::max(step, 1.0F);
        // A span that starts between pixels touches one more than its length: 2 wide from 0.5
        // reaches pixels 0, 1 and 2.
        taps = std::min(from, static_cast<int>(std::ceil(span)) + 1);
        for (int i = 0; i < to; ++i) {
            const float low = std::clamp((static_cast<float>(i) + 0.5F) * step - span / 2, 0.0F,
                                         static_cast<float>(from) - span);
            // Moved back near the end so that all the taps stay inside the line; those before the
            // span then weigh 0.
            first.push_back(std::min(static_cast<int>(low), from - taps));
            for (int tap = 0; tap < taps; ++tap) {
                const auto edge = static_cast<float>(first.back() + tap);
                values.push_back(std::max(0.0F, std::min(edge + 1, low + span) - std::max(edge, low)) / span);
            }
        }
    }
    float at(int pixel, int tap) const { return values[pixel * taps + tap]; }

    int taps;
    std::vector<int> first;
    std::vector<float> values;
};

size_t append_to_string(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes; anything less would count as a
    // failure.
    return count;
}

}  // namespace

Bitmap to_bitmap(SDL_Surface& surface) {
    const Surface converted(
        checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0), "picture"));
    // The surface's rows may be padded to `pitch` bytes, while a bitmap's rows follow each other
    // without gaps. The second conversion keeps the format and only closes those gaps.
    Bitmap bitmap{surface.w, surface.h, std::vector<uint32_t>(static_cast<size_t>(surface.w) * surface.h)};
    SDL_ConvertPixels(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface.w * 4);
    return bitmap;
}

// The surface does not own the pixels, so the bitmap must outlive it. The cast is there because
// SDL takes a pointer that is not const, so nothing may draw on the result.
Surface as_surface(const Bitmap& bitmap) {
    return Surface(checked(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
        "picture"));
}

std::optional<Bitmap> decode_bitmap(std::string_view bytes, const engine::PictureLimits& limits) {
    const auto declared = declared_size(bytes);
    if (!declared || !within(declared->width, declared->height, limits)) return std::nullopt;
    Bitmap bitmap;
    {
        std::unique_lock lock(image_library);
        const Surface surface(
            IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        // Only the library call needs the lock, so other threads can load while this one converts.
        lock.unlock();
        // The header's word is not enough: the size that was really decoded has to fit the limits
        // too.
        if (!surface || !within(surface->w, surface->h, limits)) return std::nullopt;
        bitmap = to_bitmap(*surface);
    }
    if (limits.fit_width <= 0 || bitmap.width <= limits.fit_width) return bitmap;
    const engine::PixelRect whole{0, 0, bitmap.width, bitmap.height};
    // A picture of 1000 by 500 fitted to 300 gets a height of 150. One of 1000 by 2 would get 0,
    // so the height is kept at 1 or more.
    const int height =
        std::max(1, static_cast<int>(int64_t{bitmap.height} * limits.fit_width / bitmap.width));
    // The pixels move out of `bitmap`, so this function does not hold them beside the packed form.
    // `whole` and `height` have to be worked out before this.
    const engine::PackedBitmap packed(std::exchange(bitmap, {}));
    return resample(packed, whole, limits.fit_width, height, false);
}

std::string encode_bitmap(const Bitmap& bitmap, engine::PictureFormat format) {
    constexpr int jpeg_quality = 90;
    std::string bytes;
    const Owned<SDL_RWops, SDL_FreeRW> stream(checked(SDL_AllocRW(), "picture"));
    stream->hidden.unknown.data1 = &bytes;
    stream->write = append_to_string;
    // Moves nothing, since the string only grows at its end.
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    const Surface surface = as_surface(bitmap);
    const std::scoped_lock lock(image_library);
    // The 0 leaves the stream open, as `stream` frees it itself.
    const int result = format == engine::PictureFormat::png
                           ? IMG_SavePNG_RW(surface.get(), stream.get(), 0)
                           : IMG_SaveJPG_RW(surface.get(), stream.get(), 0, jpeg_quality);
    if (result != 0) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    return bytes;
}

Bitmap resample(const engine::PackedBitmap& source, const engine::PixelRect& part, int width, int height,
                bool mirrored) {
    const Weights across(part.width, width);
    const Weights down(part.height, height);
    Bitmap result{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    std::vector<Channels> row(part.width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(row, Channels{});
        for (int tap = 0; tap < down.taps; ++tap) {
            const float weight = down.at(y, tap);
            if (weight == 0) continue;
            // Adds the weighted source rows into one row as wide as the part, a run of equal
            // pixels at a time, so that each run is unpacked once. Clear pixels would add nothing.
            source.each_run(part, down.first[y] + tap, [&](int from, int to, uint32_t pixel) {
                if (pixel == 0) return;
                const Channels share = unpack(pixel) * weight;
                for (int x = from; x < to; ++x) row[x] += share;
            });
        }
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            for (int tap = 0; tap < across.taps; ++tap) sum += row[across.first[x] + tap] * across.at(x, tap);
            // Mirroring only changes where the result is written: with a width of 4, pixel 0 goes
            // to column 3.
            result.pixels[y * width + (mirrored ? width - 1 - x : x)] = pack(sum);
        }
    }
    return result;
}

}  // namespace platform
