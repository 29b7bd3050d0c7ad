#pragma once

#include <functional>

#include "engine/core/object.h"
#include "foundation/flow/scenes.h"

namespace foundation {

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
    static void ScreenChange(const scenes::Scene& scene) { ScreenChange(scene.number); }

private:
    void created() override;
    void start() override;
    void update() override;
    void on_pause(bool paused) override;
    void on_quit() override;

    Wiring _wiring;
};

}  // namespace foundation
