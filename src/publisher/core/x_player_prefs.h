#pragma once

#include <filesystem>
#include <string>

#include "publisher/core/singleton.h"
#include "publisher/core/x_player_prefs_save_model.h"

namespace publisher {

/// The framework's own store of typed values. It loads itself on first use, and is saved by `Save`, in the
/// background and on quitting.
class XPlayerPrefs {
public:
    static constexpr const char* SaveFileName = "xplayerprefs.sav";

    static void Init();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, std::string value);
    static void SetVector2(const std::string& key, engine::Vec2 value);
    static void SetVector3(const std::string& key, Vector3 value);

    // Each looks in the pool of its own type alone.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static engine::Vec2 GetVector2(const std::string& key, engine::Vec2 fallback = {});
    static Vector3 GetVector3(const std::string& key, Vector3 fallback = {});

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Also saves.
    static void DeleteAll();

    static void Save();
    static std::filesystem::path GetSavePath();
};

/// Saves the preference store when the player leaves the application.
class XPlayerPrefsAppListener : public SingletonComponent<XPlayerPrefsAppListener> {
private:
    void start() override;
    void on_pause(bool paused) override;
    void on_focus(bool focused) override;
    void on_quit() override { XPlayerPrefs::Save(); }
    void log_flags() const;

    bool isPause = false;
    bool isFocus = false;
};

}  // namespace publisher
