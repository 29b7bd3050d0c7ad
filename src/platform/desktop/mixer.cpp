#include "platform/desktop/mixer.h"

namespace platform {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int channels = 32;
/// A sound longer than this is not kept once it has played.
constexpr Uint32 most_bytes_kept = 2U << 20;

int level(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer()
    : _open(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) == 0) {
    if (!_open) return;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(channels);
}

Mixer::~Mixer() {
    if (!_open) return;
    _music.reset();
    _chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mixer::Voice Mixer::play(const std::filesystem::path& file, bool loop, float volume) {
    const Voice voice = ++_last_voice;
    if (!_open) return voice;
    if (loop) {
        _music.reset(Mix_LoadMUS(file.c_str()));
        _music_voice = voice;
        Mix_VolumeMusic(level(volume));
        if (_music) Mix_PlayMusic(_music.get(), -1);
        adjust(voice, volume, false);
        return voice;
    }
    if (!_chunks.contains(file)) {
        _chunks[file] = std::async(std::launch::async, [file] { return Chunk(Mix_LoadWAV(file.c_str())); });
    }
    _effects[voice] = {file, volume};
    update();
    return voice;
}

void Mixer::update() {
    const auto decoded = [](const auto& chunk) {
        return chunk.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    std::erase_if(_effects, [](const auto& entry) {
        return entry.second.channel >= 0 && Mix_Playing(entry.second.channel) == 0;
    });
    std::erase_if(_effects, [&](const auto& entry) {
        const auto& chunk = _chunks.at(entry.second.file);
        return decoded(chunk) && !chunk.get();
    });
    for (auto& [voice, effect] : _effects) {
        const auto& chunk = _chunks.at(effect.file);
        if (effect.channel >= 0 || !decoded(chunk)) continue;
        for (int channel = 0; channel < channels && effect.channel < 0; ++channel) {
            const auto holds = [channel](const auto& entry) { return entry.second.channel == channel; };
            if (std::ranges::any_of(_effects, holds)) continue;
            Mix_Volume(channel, level(effect.volume));
            effect.channel = Mix_PlayChannel(channel, chunk.get().get(), 0);
        }
        apply(effect);
    }
    if (!_effects.empty()) return;
    std::erase_if(_chunks, [&](const auto& entry) {
        return decoded(entry.second) && entry.second.get() && entry.second.get()->alen > most_bytes_kept;
    });
}

void Mixer::apply(const Effect& effect) const {
    if (effect.channel < 0) return;
    Mix_Volume(effect.channel, level(effect.volume));
    (effect.paused || _suspended ? Mix_Pause : Mix_Resume)(effect.channel);
}

void Mixer::apply_to_music() const {
    if (_music) (_music_paused || _suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
}

void Mixer::adjust(Voice voice, float volume, bool paused) {
    if (voice == _music_voice) {
        Mix_VolumeMusic(level(volume));
        _music_paused = paused;
        apply_to_music();
    } else if (const auto found = _effects.find(voice); found != _effects.end()) {
        found->second.volume = volume;
        found->second.paused = paused;
        apply(found->second);
    }
}

void Mixer::stop(Voice voice) {
    if (voice == _music_voice) _music.reset();
    const auto effect = _effects.extract(voice);
    if (effect && effect.mapped().channel >= 0) Mix_HaltChannel(effect.mapped().channel);
}

void Mixer::suspend(bool suspended) {
    _suspended = suspended;
    apply_to_music();
    for (const auto& entry : _effects) apply(entry.second);
}

}  // namespace platform
