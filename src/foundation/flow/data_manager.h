#pragma once

#include <functional>

#include "engine/core/object.h"
#include "foundation/flow/scenes.h"

namespace foundation {

struct SaveData;

/// The root manager: readies the save record, owns the road between scenes, and is the one writer of the save
/// file: at each scene change, when the application is left, and when a scene asks.
class Data_Manager : public engine::Component {
public:
    struct Wiring {
        std::function<void()> remove_banner;
    };
    explicit Data_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Stops the music, saves and fades to the scene. For an unknown number the scene stays.
    static void ScreenChange(int stg);
    static void ScreenChange(const scenes::Scene& scene) { ScreenChange(scene.number); }

    /// Writes the record now, changed as the scene on screen asked (`keep_if_ended`).
    static void Save();

    /// What the file must hold, should the application end in this scene, beyond what the record holds: the
    /// takings of a day under way, say. Each save until the scene is left writes the record as `adjust`
    /// changes a copy of it; the record itself is not changed. One scene at a time; it ends with `owner`.
    static void keep_if_ended(engine::Component& owner, std::function<void(SaveData&)> adjust);

private:
    void created() override;
    void start() override;
    void update() override;
    void on_pause(bool paused) override;
    void on_quit() override;

    Wiring _wiring;
};

}  // namespace foundation
