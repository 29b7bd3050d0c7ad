/*
 * Sets the pitch of the wired audio sources to 0 on PAUSE_GAME and to 1 on LIVE_GAME, listening
 * through GameEventMgr on AUDIO_EVT from created to destroyed.
 */
#include "publisher/core/sound_pause_components.h"

#include "publisher/core/game_event_mgr.h"

namespace publisher {

using enum TGlobalEvents;
using enum TEventLayer::LayerEnum;

void SoundPauseComponents::created() {
    auto& events = GameEventMgr::Instance();
    events.Subscribe(PAUSE_GAME, OnEvent::of<&SoundPauseComponents::OnGamePause>(*this), AUDIO_EVT);
    events.Subscribe(LIVE_GAME, OnEvent::of<&SoundPauseComponents::OnGameLive>(*this), AUDIO_EVT);
}

void SoundPauseComponents::destroyed() {
    // Must mirror created: a listener left in the hub would be called on an object that is gone.
    auto& events = GameEventMgr::Instance();
    events.Unsubscribe(PAUSE_GAME, OnEvent::of<&SoundPauseComponents::OnGamePause>(*this), AUDIO_EVT);
    events.Unsubscribe(LIVE_GAME, OnEvent::of<&SoundPauseComponents::OnGameLive>(*this), AUDIO_EVT);
}

void SoundPauseComponents::OnGamePause() {
    engine::log::warning("SoundPauseEvents::SEND_GAME_PAUSE");
    set_pitch(0);
}

void SoundPauseComponents::OnGameLive() {
    engine::log::warning("SoundPauseEvents::SEND_GAME_LIVE");
    // No earlier pitch is remembered, so the sources go on at 1.
    set_pitch(1);
}

void SoundPauseComponents::set_pitch(float pitch) const {
    for (const auto& source : _wiring.CAudiosources()) {
        if (source) source->set_pitch(pitch);
    }
}

}  // namespace publisher
