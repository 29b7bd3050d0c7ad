/*
 * Plays one music track and many sound effects by name, from clips loaded at creation. A change of
 * track takes time: PlayBGM notes the next name and starts a fade, update lowers the volume frame
 * by frame, and at zero it stops the old track and starts the noted one.
 */
#include "foundation/audio/audio_manager.h"

#include <fmt/format.h>

#include "engine/services/preferences.h"
#include "engine/time/clock.h"

namespace foundation {
namespace {

constexpr const char* BGM_PATH = "Audio/BGM";
constexpr const char* SE_PATH = "Audio/SE";
constexpr const char* BGM_VOLUME_KEY = "bgm_volume_key";
constexpr const char* SE_VOLUME_KEY = "se_volume_key";
constexpr int SE_SOURCE_NUM = 20;

float stored_volume(const char* key) {
    return engine::preferences().get_float(key, 1);
}

void report_missing(std::string_view name, const char* kind) {
    engine::log::info(fmt::format("{}という名前の{}がありません", name, kind));
    engine::fault(fmt::format("missing sound {}", name));
}

}  // namespace

void AudioManager::created() {
    // A second manager removes itself before it adds sources or loads clips, so the first goes on
    // alone.
    if (Instance().get() != this) {
        remove();
        return;
    }
    object().keep();
    _bgmSource = object().add<engine::AudioSource>(true);
    _bgmSource->set_volume(stored_volume(BGM_VOLUME_KEY));
    for (int i = 0; i < SE_SOURCE_NUM; ++i) {
        _seSourceList.emplace_back(object().add<engine::AudioSource>())
            ->set_volume(stored_volume(SE_VOLUME_KEY));
    }
    for (const auto& clip : engine::load_clips(BGM_PATH)) _bgmDic[clip.name] = clip;
    for (const auto& clip : engine::load_clips(SE_PATH)) _seDic[clip.name] = clip;
}

void AudioManager::PlaySE(std::string_view seName) {
    const auto clip = _seDic.find(seName);
    if (clip == _seDic.end()) return report_missing(seName, "SE");
    const auto idle =
        std::ranges::find_if(_seSourceList, [](const auto& source) { return !source->playing(); });
    // With all 20 sources busy, the sound is dropped without a report.
    if (idle != _seSourceList.end()) (*idle)->play(clip->second);
}

void AudioManager::PlayBGM(std::string_view bgmName, float fadeSpeedRate) {
    const auto clip = _bgmDic.find(bgmName);
    if (clip == _bgmDic.end()) return report_missing(bgmName, "BGM");
    if (!_bgmSource->playing()) {
        _nextBGMName.clear();
        _bgmSource->play(clip->second);
    } else if (_bgmSource->clip_name() != bgmName) {
        // A request for yet another track during the fade replaces this name.
        _nextBGMName = bgmName;
        FadeOutBGM(fadeSpeedRate);
    }
}

void AudioManager::FadeOutBGM(float fadeSpeedRate) {
    // Volume lost per second: from 0.8, a rate of 0.4 takes two seconds.
    _bgmFadeSpeedRate = fadeSpeedRate;
    _isFadeOut = true;
}

// A fade ends with its music: left running, it would silence the next scene's track.
void AudioManager::StopBGM() {
    _bgmSource->stop();
    _bgmSource->set_volume(stored_volume(BGM_VOLUME_KEY));
    _isFadeOut = false;
    _nextBGMName.clear();
}

void AudioManager::StopSE() {
    for (const auto& source : _seSourceList) source->stop();
}

void AudioManager::ChangeVolume(float BGMVolume, float SEVolume) {
    _bgmSource->set_volume(BGMVolume);
    for (const auto& source : _seSourceList) source->set_volume(SEVolume);
    // Stored as well as applied, because StopBGM restores the music's volume from here after a
    // fade.
    engine::preferences().set(BGM_VOLUME_KEY, BGMVolume);
    engine::preferences().set(SE_VOLUME_KEY, SEVolume);
}

std::vector<engine::Ref<engine::AudioSource>> AudioManager::sources() const {
    // A copy, so that adding the music leaves the list of effect sources as it was.
    auto all = _seSourceList;
    all.push_back(_bgmSource);
    return all;
}

void AudioManager::update() {
    if (!_isFadeOut) return;
    _bgmSource->set_volume(_bgmSource->volume() - engine::delta_time() * _bgmFadeSpeedRate);
    if (_bgmSource->volume() > 0) return;
    // Copied first, because StopBGM clears the name. The stop must come before PlayBGM, which
    // starts a track at once only when nothing is playing and would otherwise begin another fade.
    const std::string next = _nextBGMName;
    StopBGM();
    if (!next.empty()) PlayBGM(next);
}

}  // namespace foundation
