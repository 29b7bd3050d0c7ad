/*
 * Gives each platform built on it the device's description, a lock on its data folder for as long
 * as the object lives, and shared ways to handle pictures, fonts, files and requests. A derived
 * class sets `_trusted_roots` before the first `send`, which reads it at each request.
 */
#pragma once

#include "engine/services/platform.h"
#include "platform/shared/system.h"

namespace platform {

/// What the window and the headless game do alike.
class CommonPlatform : public engine::Platform {
public:
    // The lock reads the folder from `_device`, not from the parameter, which has been moved from
    // by then.
    explicit CommonPlatform(engine::Device device) : _device(std::move(device)), _lock(_device.data_folder) {}

    const engine::Device& device() const override { return _device; }
    bool holds_data_folder() const override { return _lock.still_at(_device.data_folder); }
    engine::Fonts& fonts() override;
    std::optional<engine::Bitmap> decode_picture(std::string_view bytes,
                                                 const engine::PictureLimits& limits) override;
    std::string encode_picture(const engine::Bitmap& bitmap, engine::PictureFormat format) override;
    void release_thread() override;
    engine::Bitmap resample_picture(const engine::PackedBitmap& source, const engine::PixelRect& part,
                                    int width, int height, bool mirrored) override;
    void replace_file(const std::filesystem::path& file, const std::filesystem::path& temporary,
                      std::string_view bytes) override;
    std::unique_ptr<engine::Transfer> send(const engine::HttpRequest& request) override;

protected:
    /// In PEM. When there are any, they and no others vouch for the servers.
    std::string _trusted_roots;

private:
    // Must stay declared before `_lock`: members are made in this order, and the lock needs the
    // folder's path.
    engine::Device _device;
    DataFolderLock _lock;
};

}  // namespace platform
