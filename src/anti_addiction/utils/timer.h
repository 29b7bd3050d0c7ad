#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace com::tarvok::nbaddiction::utils {

/// A call at the end of a duration, and another at every interval on the way there.
class Timer {
public:
    struct Schedule {
        float duration = 0;  ///< Seconds.
        std::function<void()> onComplete{};
        std::function<void(float elapsed)> onUpdate{};
        float interval = 0;
        bool isLooped = false;
        bool usesRealTime = false;                          ///< Otherwise game time.
        engine::Ref<engine::Component> autoDestroyOwner{};  ///< When one is given, the timer ends with it.
    };

    /// The timer runs from the next frame on, whether or not the caller keeps it.
    static std::shared_ptr<Timer> Register(Schedule schedule);
    static void CancelAllRegisteredTimers();
    static void PauseAllRegisteredTimers();
    static void ResumeAllRegisteredTimers();

    explicit Timer(Schedule schedule);

    void Cancel();
    void Pause();
    void Resume();
    /// Has the timer cancelled when a scene is unloaded and the object is gone.
    void BindSceneObject(engine::Object& object) { bindedSceneObject = object; }

    bool isDone() const;
    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return _schedule.duration - GetTimeElapsed(); }
    float GetRatioComplete() const { return GetTimeElapsed() / _schedule.duration; }
    float GetRatioRemaining() const { return GetTimeRemaining() / _schedule.duration; }

private:
    friend class TimerManager;
    void Update();
    double worldTime() const;

    Schedule _schedule;
    bool _hasAutoDestroyOwner;
    double _startTime;
    double _lastUpdateTime;
    float cur_interval;  ///< Seconds until the next `onUpdate`.
    bool isCompleted = false;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    std::optional<engine::Ref<engine::Object>> bindedSceneObject;
};

/// Drives the timers each frame, from an object that the first of them makes and that survives scene loads.
class TimerManager : public engine::Component {
private:
    friend class Timer;
    void update() override;
    void on_scene_unloaded() override;

    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _timersToAdd;
};

}  // namespace com::tarvok::nbaddiction::utils
