/*
 * Plays clips through the platform's speakers, while each source counts down the clip's length
 * itself to know whether it is still playing. The run's `Listener` holds the master volume, which
 * is multiplied into every source's own, and the names of sounds begun since they were last taken.
 */
#include "engine/services/audio.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scene.h"
#include "engine/services/files.h"
#include "engine/services/platform.h"

namespace engine {
namespace {

struct Listener {
    float volume = 1;
    std::vector<std::string> heard;
};

/// In a window nobody collects the list.
constexpr size_t most_sounds_kept = 1000;

uint64_t little_endian(std::string_view bytes) {
    uint64_t value = 0;
    // Goes from the last byte to the first, so the bytes 1, 2 give 2 * 256 + 1 = 513.
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The first header of an Ogg Vorbis file holds the sample rate, and its last page the number of samples.
double length_of(const std::filesystem::path& file) {
    constexpr std::streamoff longest_page = 65307;
    // Opened at its end so that `tellg` gives the size; a file that does not open gives -1, which
    // the clamp below turns into an empty tail.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    std::string head(64, '\0');
    std::string tail(std::clamp<std::streamoff>(size, 0, longest_page), '\0');
    in.seekg(0).read(head.data(), std::ssize(head));
    in.seekg(size - std::ssize(tail)).read(tail.data(), std::ssize(tail));
    const size_t header = head.find("\1vorbis");
    // The length is given because the pattern ends in a zero byte, which would otherwise be cut
    // off.
    const size_t last_page = tail.rfind(std::string_view("OggS\0", 5));
    // A read that comes up short also fails the stream, so a file under 64 bytes counts as broken.
    if (!in || header == std::string::npos || last_page == std::string::npos) {
        fault("broken sound " + file.string());
        return 0;
    }
    // Samples divided by samples per second: 441000 at a rate of 44100 last 10 seconds.
    return static_cast<double>(little_endian(tail.substr(last_page + 6, 8))) /
           static_cast<double>(little_endian(head.substr(header + 12, 4)));
}

}  // namespace

std::vector<AudioClip> load_clips(std::string_view folder) {
    std::vector<AudioClip> clips;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The order of the clips is whatever the file system yields.
    for (const auto& entry : std::filesystem::directory_iterator(resource_file(folder), missing)) {
        const auto& file = entry.path();
        if (file.extension() == ".ogg") clips.push_back({file.stem().string(), file, length_of(file)});
    }
    return clips;
}

void AudioSource::play(const AudioClip& clip) {
    // Must come before `_voice` is overwritten, or the old sound could no longer be stopped.
    stop();
    auto& listener = per_run<Listener>();
    const float loudness = _volume * listener.volume;
    _clip_name = clip.name;
    _seconds_left = clip.seconds;
    _voice = platform().speakers().play(clip.file, _loop, loudness);
    // A source at pitch 0 has to hold its new voice still at once.
    if (_pitch == 0) adjust_voice();
    if (!_loop && loudness > 0 && listener.heard.size() < most_sounds_kept)
        listener.heard.push_back(clip.name);
}

void AudioSource::stop() {
    // `playing` reads both fields below, so they are cleared only afterwards.
    if (playing()) platform().speakers().stop(_voice);
    _voice = 0;
    _seconds_left = 0;
}

void AudioSource::set_volume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    adjust_voice();
}

void AudioSource::set_pitch(float pitch) {
    _pitch = pitch;
    adjust_voice();
}

void AudioSource::adjust_voice() const {
    if (playing()) platform().speakers().adjust(_voice, _volume * master_volume(), _pitch == 0);
}

void AudioSource::update() {
    // Counts in real time, and not at pitch 0, where the sound stands still.
    if (_seconds_left > 0 && _pitch != 0) _seconds_left -= real_delta_time();
}

float master_volume() {
    return per_run<Listener>().volume;
}

void set_master_volume(float volume) {
    // Stored first, because `adjust_voice` reads it back through `master_volume`.
    per_run<Listener>().volume = volume;
    stage().search([](Object& object) {
        for (const auto& component : object.components()) {
            if (const auto* source = dynamic_cast<AudioSource*>(component.get())) source->adjust_voice();
        }
        return false;
    });
}

std::vector<std::string> take_heard_sounds() {
    return std::exchange(per_run<Listener>().heard, {});
}

}  // namespace engine
