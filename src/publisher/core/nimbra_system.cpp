/*
 * Switches game time off and on, with a matching event on AUDIO_EVT each way, and starts the
 * trackers with charge recording on. The pause flag and the saved time scale are shared through
 * engine::per_run. Pauses are not counted: one call with false ends any number of calls with true.
 */
#include "publisher/core/nimbra_system.h"

#include "engine/time/clock.h"
#include "publisher/core/game_event_mgr.h"
#include "publisher/trackers/nimbra_tracker_mgr.h"

namespace publisher {
namespace {

struct PauseState {
    bool isGamePause = false;
    // Starts at 1, so a resume with no pause before it sets the normal speed.
    float timeScale = 1;
};

}  // namespace

void NimbraSystem::InitAllSystem() {
    auto& trackers = NimbraTrackerMgr::Instance();
    trackers.Init();
    trackers.GetPlugin().SetChargeRecordEnabled(true);
}

void NimbraSystem::SetGamePauseActive(bool pause) {
    auto& state = engine::per_run<PauseState>();
    const bool was_paused = std::exchange(state.isGamePause, pause);
    if (pause) {
        GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, TEventLayer::AUDIO_EVT);
        // A second pause must not save the scale again: a saved 1.5 would be overwritten by the 0
        // set below, and the resume would leave time stopped.
        if (!was_paused) state.timeScale = engine::time_scale();
        engine::set_time_scale(0);
    } else {
        engine::set_time_scale(state.timeScale);
        GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, TEventLayer::AUDIO_EVT);
    }
}

bool NimbraSystem::IsGamePause() {
    return engine::per_run<PauseState>().isGamePause;
}

}  // namespace publisher
