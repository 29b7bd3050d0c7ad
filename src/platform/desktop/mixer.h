#pragma once

#include <array>
#include <map>

#include <SDL_mixer.h>

#include "engine/services/platform.h"
#include "platform/shared/sdl.h"

namespace platform {

/// Streams one looping or long voice, and mixes the others from memory. Without a sound device it is silent.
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

private:
    struct Channel {
        Voice voice = 0;  ///< The last one that it played.
        bool paused = false;
    };

    void stream(Voice voice, const std::filesystem::path& file, bool loop, float volume);
    void mix(Voice voice, const std::filesystem::path& file, float volume);
    void apply_pauses() const;

    bool _open = false;
    bool _suspended = false;
    Voice _last_voice = 0;
    Channel _stream;
    std::array<Channel, 32> _channels;
    Owned<Mix_Music, Mix_FreeMusic> _music;
    std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> _chunks;
};

}  // namespace platform
