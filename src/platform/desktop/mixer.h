#pragma once

#include <future>
#include <map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/services/platform.h"
#include "platform/shared/sdl.h"

namespace platform {

/// Streams the one looping voice and mixes the others from memory. Without a sound device it is silent.
class Mixer : public engine::Speakers {
public:
    Mixer();
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    Voice play(const std::filesystem::path& file, bool loop, float volume) override;
    void adjust(Voice voice, float volume, bool paused) override;
    void stop(Voice voice) override;
    void suspend(bool suspended) override;

    /// Once a frame: begins the effects whose sound has been decoded meanwhile.
    void update();

private:
    using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;
    struct Effect {
        std::filesystem::path file;
        float volume = 1;
        bool paused = false;
        int channel = -1;  ///< None until its sound is decoded.
    };

    void apply(const Effect& effect) const;
    void apply_to_music() const;

    bool _open = false;
    bool _suspended = false;
    Voice _last_voice = 0;
    Voice _music_voice = 0;
    bool _music_paused = false;
    Owned<Mix_Music, Mix_FreeMusic> _music;
    /// Decoded on other threads, because the ending's music is an effect two minutes long.
    std::map<std::filesystem::path, std::shared_future<Chunk>> _chunks;
    std::map<Voice, Effect> _effects;
};

}  // namespace platform
