#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/shared/common_platform.h"

namespace platform {

/// The platform without a window or a sound device, on a clock that moves only when it is told to.
class Headless : public CommonPlatform {
public:
    struct Options {
        int width = 576;
        int height = 1024;
        /// Friday 2 January 2026, 20:30 in China.
        engine::Moment now{1'767'357'000'000, 8 * 3600};
        /// Draws only by the renderer's own calls, as is done on a GPU.
        bool as_on_a_gpu = false;
        /// In PEM: the certificates that alone vouch for servers, in place of the system's authorities.
        std::string trusted_certificates;
    };

    Headless(engine::Device device, const Options& options);
    ~Headless() override;
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    void pass_time(double seconds) { _uptime += seconds; }
    /// Where the picture begins in the window, which has bars unless it is 9:16.
    engine::Vec2 picture_corner() const;
    /// Draws a frame, whether or not it has changed.
    void draw();
    /// Draws a frame as the window does: only what has changed. Answers where that is, in pixels of the
    /// picture; empty when nothing has.
    engine::PixelRegion refresh();
    engine::Bitmap capture_window();
    /// The picture as the last draw left it.
    engine::Bitmap screen_as_shown() const;
    /// Whether the last draw stretched a picture for the moment, which the next refresh makes sharp.
    bool stretched_for_now() const;
    /// Lets go of all that the painter has made, as a window does when its renderer is lost.
    void forget_drawn();

    bool network = true;
    std::vector<std::string> opened_urls;
    /// While held, a picture waits to be decoded, as on a slow phone; for a few seconds at most.
    void hold_decoding();
    void release_decoding();
    /// The messages that a window would have shown in a box.
    std::vector<std::string> alerts;

    double uptime() const override { return _uptime; }
    engine::Moment now() const override;
    engine::Vec2 screen_size() const override;
    engine::Painter& painter() override;
    engine::Speakers& speakers() override;
    engine::Bitmap capture_screen() override;
    bool network_reachable() const override { return network; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void alert(std::string_view line, const std::string& message) override;
    void set_text_input(std::optional<engine::Rect> /*field*/) override {}
    std::optional<engine::Bitmap> decode_picture(std::string_view bytes,
                                                 const engine::PictureLimits& limits) override;

private:
    struct Hardware;
    struct Gate;

    std::unique_ptr<Hardware> _hardware;
    std::unique_ptr<Gate> _decoding;
    engine::Moment _start;
    double _uptime = 0;
};

/// Reads "2026-01-02T20:30:00+08:00", or the same ending in "Z". Throws for anything else.
engine::Moment parse_moment(const std::string& text);

}  // namespace platform
