#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/audio.h"
#include "foundation/flow/scene_singleton.h"

namespace foundation {

/// The game's one sound player: a looping music channel and twenty for effects.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    // Volume per second.
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 1.5F;
    static constexpr float BGM_FADE_SPEED_RATE_LOW = 1.2F;

    /// Dropped when every channel is busy.
    void PlaySE(std::string_view seName);
    /// Fades another track out first; the track that is playing goes on.
    void PlayBGM(std::string_view bgmName, float fadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH);
    void FadeOutBGM(float fadeSpeedRate = BGM_FADE_SPEED_RATE_LOW);
    void StopBGM();
    void StopSE();
    /// Also stores both for the next start.
    void ChangeVolume(float BGMVolume, float SEVolume);

    std::vector<engine::Ref<engine::AudioSource>> sources() const;

private:
    using Clips = std::map<std::string, engine::AudioClip, std::less<>>;

    void created() override;
    void update() override;

    engine::Ref<engine::AudioSource> _bgmSource;
    std::vector<engine::Ref<engine::AudioSource>> _seSourceList;
    Clips _bgmDic;
    Clips _seDic;
    std::string _nextBGMName;
    bool _isFadeOut = false;
    float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
};

inline void play_se(std::string_view name) {
    AudioManager::Instance()->PlaySE(name);
}

}  // namespace foundation
