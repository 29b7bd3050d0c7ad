#pragma once

#include <string>

namespace publisher {

/// The bridge to the publisher's Android utility library, and the game configuration that it reads.
class NBCoreUtils {
public:
    /// The switches of "GameConf.json".
    struct GameConf {
        bool ShowLomexAd = true;         ///< The promotion panel may open.
        bool ShowExternalLinks = false;  ///< The credits may link to the maker's other games.
        bool ShowContact = true;
        bool ShowFcm = true;  ///< The anti-addiction component is started.
    };

    static constexpr const char* JAVA_CLASS = "com.tarvok.nbjniutils.nbcoreutils.NBCoreUtils";

    /// Read anew each time. A file that is missing or broken gives the defaults.
    static GameConf GetGameConf();
    static std::string GetMD5Hash(const std::string& msg);

    // When the Android side fails, as it does in the editor, these answer "", "unknown" or false.
    static std::string ReadTextFileFromAssets(const std::string& fileName);
    static std::string EncodeBase64(const std::string& value);
    static std::string DecodeBase64(const std::string& value);
    static std::string GetDeviceCRC();
    static std::string GetAppName();
    static std::string GetAppVersion();
    static bool IsDebugVersion();
    static bool JoinQQGroup();
    static void ShowAlertDialog(const std::string& title, const std::string& desc);

    // These throw `engine::java::Error` instead.
    static void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                            const std::string& imagePath);
    static void BroadcastCommand(int code, const std::string& command);
    static void ExecApplicationQuit();
    static bool IsAppOnDevice(const std::string& packageName);
    static std::string GetDataFromAssets(const std::string& fileName);
    static std::string GetDataFromAPK(const std::string& fileName);
};

}  // namespace publisher
