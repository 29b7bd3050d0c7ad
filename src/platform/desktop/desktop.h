#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/run.h"
#include "platform/shared/common_platform.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

/// Says `line` on standard error and, where there is a display, shows `message` in a system message box over
/// `parent`, which waits until the player has dismissed it.
void alert(const std::string& title, std::string_view line, const std::string& message,
           SDL_Window* parent = nullptr);

/// A window that plays the phone's part.
class Desktop : public CommonPlatform {
public:
    /// Throws when there is no display.
    Desktop(engine::Device device, const std::string& title);
    ~Desktop() override;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    void set_icon(std::string_view sprite_path);

    /// Runs frames, 60 to a second, until the run has ended.
    void play(engine::Run& run);

    double uptime() const override;
    engine::Moment now() const override;
    engine::Vec2 screen_size() const override;
    engine::Painter& painter() override;
    engine::Speakers& speakers() override;
    engine::Bitmap capture_screen() override;
    bool network_reachable() const override { return true; }
    void open_url(const std::string& url) override;
    void set_text_input(std::optional<engine::Rect> field) override;
    void alert(std::string_view line, const std::string& message) override;

private:
    struct Hardware;

    void handle(const SDL_Event& event, engine::Run& run);
    engine::Vec2 pixels_per_point() const;
    engine::Vec2 to_screen(int x, int y) const;

    std::string _title;
    std::unique_ptr<Hardware> _hardware;
    double _started;
};

}  // namespace platform
