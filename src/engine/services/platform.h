#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/packed_bitmap.h"
#include "engine/draw/painter.h"
#include "engine/services/http.h"
#include "engine/time/clock.h"

namespace engine {

/// What is fixed for a run.
struct Device {
    std::filesystem::path data_folder;
    std::filesystem::path resource_folder;
    std::map<std::string, std::string, std::less<>> settings;
    std::string locale = "en_US";
    uint64_t seed = 0;
    bool editor = false;  ///< Selects the editor's paths; otherwise the device is an Android phone.
};

class Speakers {
public:
    using Voice = int;

    virtual ~Speakers() = default;
    virtual Voice play(const std::filesystem::path& file, bool loop, float volume) = 0;
    // A voice that has ended is passed over.
    virtual void adjust(Voice voice, float volume, bool paused) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void suspend(bool suspended) = 0;
};

/// A request on its way. Dropping it abandons the request.
class Transfer {
public:
    virtual ~Transfer() = default;
    /// Never waits.
    virtual std::optional<HttpResponse> poll() = 0;
};

/// All that the engine needs from the machine that it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Device& device() const = 0;
    virtual double uptime() const = 0;
    virtual Moment now() const = 0;

    /// In pixels; always 9:16, without any bars around it.
    virtual Vec2 screen_size() const = 0;
    virtual Painter& painter() = 0;
    virtual Fonts& fonts() = 0;
    virtual Speakers& speakers() = 0;

    /// A PNG or JPEG, unless it is neither or is larger than the limits or than is reasonable.
    virtual std::optional<Bitmap> decode_picture(std::string_view bytes, const PictureLimits& limits) = 0;
    virtual std::string encode_picture(const Bitmap& bitmap, PictureFormat format) = 0;
    /// A part of a picture at another size, as the painter resamples it for the screen. On any thread.
    virtual Bitmap resample_picture(const PackedBitmap& source, const PixelRect& part, int width, int height,
                                    bool mirrored) = 0;
    virtual Bitmap capture_screen() = 0;
    /// Lets go of what the libraries behind these keep for the calling thread, which is a worker of the run's
    /// own and is about to end.
    virtual void release_thread() = 0;

    /// Whether the data folder's path still leads to the folder that this run holds for itself. One moved
    /// away and replaced by another may be another copy's by now.
    virtual bool holds_data_folder() const = 0;
    /// Writes `temporary`, flushes it to the disk and renames it. Throws `std::system_error`.
    virtual void replace_file(const std::filesystem::path& file, const std::filesystem::path& temporary,
                              std::string_view bytes) = 0;

    virtual bool network_reachable() const = 0;
    virtual std::unique_ptr<Transfer> send(const HttpRequest& request) = 0;
    virtual void open_url(const std::string& url) = 0;
    /// Says `line` on standard error and, where there is a display, shows `message` in a system message box,
    /// which waits until the player has dismissed it.
    virtual void alert(std::string_view line, const std::string& message) = 0;

    /// Raises the keyboard for a field at this place on the screen, or puts it away.
    virtual void set_text_input(std::optional<Rect> field) = 0;
};

/// The platform of the current run.
Platform& platform();

}  // namespace engine
