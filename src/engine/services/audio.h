#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    double seconds = 0;
};

/// Every clip in a resource folder, such as "Audio/SE". The sound itself is read when it is first played.
std::vector<AudioClip> load_clips(std::string_view folder);

/// One channel of sound. It keeps its own time, so the game behaves the same without a sound device.
class AudioSource : public Component {
public:
    explicit AudioSource(bool loop = false) : _loop(loop) {}

    void play(const AudioClip& clip);
    void stop();
    bool playing() const { return _loop ? _voice != 0 : _seconds_left > 0; }
    const std::string& clip_name() const { return _clip_name; }
    bool loops() const { return _loop; }

    float volume() const { return _volume; }
    void set_volume(float volume);
    /// At pitch 0 the sound stands still; at any other it plays as recorded.
    float pitch() const { return _pitch; }
    void set_pitch(float pitch);

private:
    friend void set_master_volume(float volume);
    void update() override;
    void hidden() override { stop(); }
    void adjust_voice() const;

    bool _loop;
    std::string _clip_name;
    int _voice = 0;
    double _seconds_left = 0;
    float _volume = 1;
    float _pitch = 1;
};

float master_volume();
void set_master_volume(float volume);

/// The effects that were audibly begun since the last call.
std::vector<std::string> take_heard_sounds();

}  // namespace engine
