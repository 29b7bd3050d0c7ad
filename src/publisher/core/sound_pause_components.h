#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/services/audio.h"

namespace publisher {

/// Holds sounds still while the game is paused for an ad.
class SoundPauseComponents : public engine::Component {
public:
    struct Wiring {
        /// Asked each time, because a sound player makes its sources only when it is created.
        std::function<std::vector<engine::Ref<engine::AudioSource>>()> CAudiosources;
    };
    explicit SoundPauseComponents(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void created() override;
    void destroyed() override;

    void OnGamePause();
    void OnGameLive();
    void set_pitch(float pitch) const;

    Wiring _wiring;
};

}  // namespace publisher
