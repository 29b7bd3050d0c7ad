#pragma once

#include <functional>

#include "engine/core/object.h"

namespace foundation {

/// The numbers that `ScreenChange` takes.
namespace scene_number {
inline constexpr int loading = -1;
inline constexpr int title = 0;
inline constexpr int home = 1;
inline constexpr int stall = 3;
inline constexpr int fishing = 4;
inline constexpr int first_story = 5;
inline constexpr int ending = 17;
}  // namespace scene_number

/// The root manager: readies the save record, owns the road between scenes, and saves when the application is
/// left.
class Data_Manager : public engine::Component {
public:
    struct Wiring {
        std::function<void()> remove_banner;
    };
    explicit Data_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Stops the music, saves and fades to the scene. For an unknown number the scene stays.
    static void ScreenChange(int stg);

private:
    void created() override;
    void start() override;
    void update() override;
    void on_pause(bool paused) override;
    void on_quit() override;

    Wiring _wiring;
};

}  // namespace foundation
