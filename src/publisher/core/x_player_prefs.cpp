/*
 * Keeps typed key-value preferences in one save file, with a separate pool of keys for each type
 * of value. The static methods reach the data through PreCheckSaveData, which loads the file on
 * first use in a run and then hands out the same model. The setters do not call Save; that is left
 * to the caller, to DeleteAll, and to the listener when focus is lost during a pause.
 */
#include "publisher/core/x_player_prefs.h"

#include <fmt/format.h>

#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/java.h"

namespace publisher {
namespace {

/// The application's internal files folder.
std::filesystem::path files_folder() {
    namespace java = engine::java;
    if (engine::is_editor()) return engine::data_folder();
    // The answer is a string that serves as the target of the next call, which asks it for its
    // path.
    const auto folder = java::call(std::get<std::string>(java::current_activity()), "getFilesDir");
    return std::get<std::string>(java::call(std::get<std::string>(folder), "getCanonicalPath"));
}

XPlayerPrefsSaveModel& PreCheckSaveData() {
    auto& saveModel = engine::per_run<std::optional<XPlayerPrefsSaveModel>>();
    if (!saveModel) {
        // The folder comes first: if a Java call throws here, saveModel is still empty and the
        // next use tries again.
        const auto file = files_folder() / XPlayerPrefs::SaveFileName;
        // Asked for along with the first load, so that saving when the player leaves does not
        // depend on a call to Init.
        XPlayerPrefsAppListener::Instance();
        saveModel.emplace().LoadFromData(file);
    }
    return *saveModel;
}

template <class Value>
Value look_up(const std::map<std::string, Value>& pool, const std::string& key, const Value& fallback) {
    // Only the pool of one type is searched: on otherwise empty preferences, after
    // SetString("level", "3"), GetInt("level", 0) answers 0.
    const auto found = pool.find(key);
    return found != pool.end() ? found->second : fallback;
}

}  // namespace

void XPlayerPrefs::Init() {
    PreCheckSaveData();
}

void XPlayerPrefs::SetInt(const std::string& key, int value) {
    PreCheckSaveData().edit().intPool[key] = value;
}

void XPlayerPrefs::SetFloat(const std::string& key, float value) {
    PreCheckSaveData().edit().floatPool[key] = value;
}

void XPlayerPrefs::SetBool(const std::string& key, bool value) {
    PreCheckSaveData().edit().boolPool[key] = value;
}

void XPlayerPrefs::SetString(const std::string& key, std::string value) {
    PreCheckSaveData().edit().strPool[key] = std::move(value);
}

void XPlayerPrefs::SetVector2(const std::string& key, engine::Vec2 value) {
    PreCheckSaveData().edit().vector2Pool[key] = value;
}

void XPlayerPrefs::SetVector3(const std::string& key, Vector3 value) {
    PreCheckSaveData().edit().vector3Pool[key] = value;
}

int XPlayerPrefs::GetInt(const std::string& key, int fallback) {
    return look_up(PreCheckSaveData().pools().intPool, key, fallback);
}

float XPlayerPrefs::GetFloat(const std::string& key, float fallback) {
    return look_up(PreCheckSaveData().pools().floatPool, key, fallback);
}

bool XPlayerPrefs::GetBool(const std::string& key, bool fallback) {
    return look_up(PreCheckSaveData().pools().boolPool, key, fallback);
}

std::string XPlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return look_up(PreCheckSaveData().pools().strPool, key, fallback);
}

engine::Vec2 XPlayerPrefs::GetVector2(const std::string& key, engine::Vec2 fallback) {
    return look_up(PreCheckSaveData().pools().vector2Pool, key, fallback);
}

Vector3 XPlayerPrefs::GetVector3(const std::string& key, Vector3 fallback) {
    return look_up(PreCheckSaveData().pools().vector3Pool, key, fallback);
}

// Searches the pools of every type, so it can answer true where a getter of another type gives its
// fallback.
bool XPlayerPrefs::HasKey(const std::string& key) {
    bool found = false;
    PreferencePools::each(PreCheckSaveData().pools(),
                          [&](const char*, const auto& pool) { found = found || pool.contains(key); });
    return found;
}

void XPlayerPrefs::DeleteKey(const std::string& key) {
    // The same key may hold values of several types at once, so it is erased from each pool.
    PreferencePools::each(PreCheckSaveData().edit(), [&](const char*, auto& pool) { pool.erase(key); });
}

void XPlayerPrefs::DeleteAll() {
    PreCheckSaveData().edit() = {};
    // Without this the old values would still be in the file.
    Save();
}

void XPlayerPrefs::Save() {
    if (PreCheckSaveData().Save()) engine::log::info("XPlayerPref Data saved.");
}

std::filesystem::path XPlayerPrefs::GetSavePath() {
    return PreCheckSaveData().file();
}

void XPlayerPrefsAppListener::start() {
    object().keep();
    // Changes nothing when the preferences are loaded already.
    XPlayerPrefs::Init();
}

void XPlayerPrefsAppListener::on_pause(bool paused) {
    isPause = paused;
    log_flags();
}

void XPlayerPrefsAppListener::on_focus(bool focused) {
    isFocus = focused;
    log_flags();
    // Losing focus alone, as to a system dialog, saves nothing; on_pause(true) must have come
    // before.
    if (isPause && !isFocus) XPlayerPrefs::Save();
}

void XPlayerPrefsAppListener::log_flags() const {
    engine::log::info(fmt::format("[XPlayerPrefsAppListener]isPause:{} isFocus:{}", isPause, isFocus));
}

}  // namespace publisher
