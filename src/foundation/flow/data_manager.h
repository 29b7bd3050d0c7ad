#pragma once

#include <functional>

#include "engine/core/object.h"
#include "foundation/flow/scenes.h"

namespace foundation {

struct SaveData;

/// The root manager: readies the save record, owns the road between scenes, and is the one writer of the save
/// file: at each scene change, when the application is left, and when a scene asks. It tells the player when
/// a save fails and when a damaged file had to be moved aside.
class Data_Manager : public engine::Component {
public:
    struct Wiring {
        std::function<void()> remove_banner;
    };
    explicit Data_Manager(Wiring wiring);

    /// Stops the music, saves and fades to the scene. For an unknown number the scene stays.
    static void ScreenChange(int stg);
    static void ScreenChange(const scenes::Scene& scene) { ScreenChange(scene.number); }

    /// Writes the record now, changed as the scene on screen asked (`keep_if_ended`).
    static void Save();

    /// What the file must hold, should the application end in this scene, beyond what the record holds: the
    /// takings of a day under way, say. Each save until the scene is left writes the record as `adjust`
    /// changes a copy of it; the record itself is not changed. It ends with `owner`, or when the scene is
    /// left. One at a time: a second while one is held is refused, as a fault, and the first stays.
    static void keep_if_ended(engine::Component& owner, std::function<void(SaveData&)> adjust);

    /// Whether the player is being told, or is yet to be told, of a file moved aside or a failing save.
    static bool telling();

private:
    void created() override;
    void start() override;
    void update() override;
    void on_pause(bool paused) override;
    void on_quit() override;
    void on_scene_loaded() override { _past_boot = true; }

    /// Writes the record, changed as the scene on screen asked. Answers whether it failed.
    static bool write_record();
    bool has_news() const;
    void tell_player();
    void Notice_Btn_Down(int nam);

    Wiring _wiring;
    bool _past_boot = false;
    /// How many of the files moved aside the player has been told of, and the last run of failing saves.
    size_t _told_set_aside = 0;
    int _told_failing = 0;
    engine::Ref<engine::Object> _notice;
    /// The run of failing saves that the open notice tells of, or 0 for a file moved aside.
    int _notice_failing = 0;
};

}  // namespace foundation
