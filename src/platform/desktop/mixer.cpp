#include "platform/desktop/mixer.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;

int level(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// The ending's music is an effect two minutes long. Decoding it whole would take 20 MB, and SDL holds up all
/// sound while it decodes, on whichever thread.
bool is_long(const std::filesystem::path& file) {
    constexpr uintmax_t most_bytes_decoded = 256U << 10;
    std::error_code missing;
    return std::filesystem::file_size(file, missing) > most_bytes_decoded;
}

void say_nothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                 const char* /*format*/, ...) {}

/// ALSA's library writes its own complaints to standard error, eight lines on a machine without a sound card,
/// while SDL hears of the failure all the same. The library is the one that SDL loads, and stays loaded.
void quieten_alsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    if (void* set_handler = dlsym(library, "snd_lib_error_set_handler"); set_handler != nullptr)
        reinterpret_cast<int (*)(Handler)>(set_handler)(say_nothing);
}

}  // namespace

Mixer::Mixer() {
    quieten_alsa();
    _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) == 0;
    if (!_open) {
        engine::log::tell_user(std::string("The game plays without sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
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
    if (loop || (Mix_PlayingMusic() == 0 && is_long(file))) {
        stream(voice, file, loop, volume);
    } else {
        mix(voice, file, volume);
    }
    apply_pauses();
    return voice;
}

void Mixer::stream(Voice voice, const std::filesystem::path& file, bool loop, float volume) {
    _music.reset(Mix_LoadMUS(file.c_str()));
    _stream = {voice};
    Mix_VolumeMusic(level(volume));
    if (_music) Mix_PlayMusic(_music.get(), loop ? -1 : 1);
}

void Mixer::mix(Voice voice, const std::filesystem::path& file, float volume) {
    auto& chunk = _chunks[file];
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    const int idle = Mix_GroupAvailable(-1);
    if (!chunk || idle < 0) return;
    _channels.at(idle) = {voice};
    // The volume first, or a silenced effect could be heard for one buffer.
    Mix_Volume(idle, level(volume));
    Mix_PlayChannel(idle, chunk.get(), 0);
}

void Mixer::adjust(Voice voice, float volume, bool paused) {
    if (voice == _stream.voice) {
        Mix_VolumeMusic(level(volume));
        _stream.paused = paused;
    }
    for (int i = 0; i < std::ssize(_channels); ++i) {
        if (voice != _channels[i].voice) continue;
        Mix_Volume(i, level(volume));
        _channels[i].paused = paused;
    }
    apply_pauses();
}

void Mixer::stop(Voice voice) {
    if (voice == _stream.voice) _music.reset();
    for (int i = 0; i < std::ssize(_channels); ++i) {
        if (voice == _channels[i].voice) Mix_HaltChannel(i);
    }
}

void Mixer::suspend(bool suspended) {
    _suspended = suspended;
    apply_pauses();
}

void Mixer::apply_pauses() const {
    if (!_open) return;
    (_stream.paused || _suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
    for (int i = 0; i < std::ssize(_channels); ++i) {
        (_channels[i].paused || _suspended ? Mix_Pause : Mix_Resume)(i);
    }
}

}  // namespace platform
