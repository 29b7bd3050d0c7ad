/*
 * Passes the platform's picture, font, file and network calls on to the shared functions that do
 * the work, adding only what the object itself knows, such as its trusted roots. It keeps no state
 * of its own between calls.
 */
#include "platform/shared/common_platform.h"

#include <SDL_thread.h>

#include "platform/shared/bitmaps.h"
#include "platform/shared/http_client.h"
#include "platform/shared/typeface.h"

namespace platform {

engine::Fonts& CommonPlatform::fonts() {
    return Typeface::shared();
}

std::optional<engine::Bitmap> CommonPlatform::decode_picture(std::string_view bytes,
                                                             const engine::PictureLimits& limits) {
    return decode_bitmap(bytes, limits);
}

std::string CommonPlatform::encode_picture(const engine::Bitmap& bitmap, engine::PictureFormat format) {
    return encode_bitmap(bitmap, format);
}

// Has to be called on the very thread that is about to end, since it frees what SDL keeps for the
// calling thread.
void CommonPlatform::release_thread() {
    // The image library's errors are kept by SDL for each thread, and only SDL's own threads free theirs.
    SDL_TLSCleanup();
}

engine::Bitmap CommonPlatform::resample_picture(const engine::PackedBitmap& source,
                                                const engine::PixelRect& part, int width, int height,
                                                bool mirrored) {
    return resample(source, part, width, height, mirrored);
}

void CommonPlatform::replace_file(const std::filesystem::path& file, const std::filesystem::path& temporary,
                                  std::string_view bytes) {
    // The qualified name reaches the free function. Without it the call would find this method
    // again and never end.
    platform::replace_file(file, temporary, bytes);
}

std::unique_ptr<engine::Transfer> CommonPlatform::send(const engine::HttpRequest& request) {
    return begin_transfer(request, _trusted_roots);
}

}  // namespace platform
