/*
 * Calls the Android library through engine::java and turns its answers into C++ values.
 * call_with_activity puts the current activity before the other arguments, and std::get takes the
 * expected type out of the answer. Methods wrapped in or_else swallow an exception and give a
 * fallback; the other Java calls let it reach the caller. GetGameConf builds on the first kind: it
 * reads an asset as text and parses it into switches.
 */
#include "publisher/core/nb_core_utils.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/java.h"
#include "publisher/core/framework_utils.h"

namespace publisher {
namespace {

namespace java = engine::java;

constexpr const char* package_file_class = "com.tarvok.nbjniutils.nbcoreutils.apk.NBApkUtils";

/// Most of the library's methods take the current activity first.
java::Value call_with_activity(const char* method, java::Arguments arguments = {},
                               const char* java_class = NBCoreUtils::JAVA_CLASS) {
    // The list {title, desc} becomes activity, title, desc. It is a copy, so the caller's own list
    // does not change.
    arguments.insert(arguments.begin(), java::current_activity());
    return java::call(java_class, method, arguments);
}

template <class Result, class Call>
Result or_else(Result fallback, Call call) {
    try {
        // std::get throws std::bad_variant_access when the answer has another type than Result,
        // and that too ends in the fallback. The call comes as a function so that it runs inside
        // this try.
        return std::get<Result>(call());
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

// Found by nlohmann through argument-dependent lookup, which searches publisher but not the
// unnamed namespace inside it. That is why it stands here and is static.
static void from_json(const nlohmann::json& json, NBCoreUtils::GameConf& conf) {
    read_member(json, "ShowLomexAd", conf.ShowLomexAd);
    read_member(json, "ShowExternalLinks", conf.ShowExternalLinks);
    read_member(json, "ShowContact", conf.ShowContact);
    read_member(json, "ShowFcm", conf.ShowFcm);
}

NBCoreUtils::GameConf NBCoreUtils::GetGameConf() {
    try {
        const std::string text = ReadTextFileFromAssets("GameConf.json");
        // An unreadable file comes back as an empty text, which JsonDeserialize answers with
        // nothing, so value_or supplies the defaults. Broken JSON throws and is handled below.
        return FrameworkUtils::JsonDeserialize<GameConf>(text).value_or(GameConf{});
    } catch (const nlohmann::json::exception& error) {
        engine::log::error(fmt::format("[NBCoreUtils]GameConf.json: {}", error.what()));
        return {};
    }
}

std::string NBCoreUtils::GetMD5Hash(const std::string& msg) {
    return engine::md5_hex(msg);
}

std::string NBCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
    return or_else<std::string>("", [&] { return call_with_activity("readTextFileFromAssets", {fileName}); });
}

std::string NBCoreUtils::EncodeBase64(const std::string& value) {
    return or_else<std::string>("", [&] { return java::call(JAVA_CLASS, "encodeBase64", {value}); });
}

std::string NBCoreUtils::DecodeBase64(const std::string& value) {
    return or_else<std::string>("", [&] { return java::call(JAVA_CLASS, "decodeBase64", {value}); });
}

std::string NBCoreUtils::GetDeviceCRC() {
    return or_else<std::string>("unknown", [] { return call_with_activity("getDeviceCRC"); });
}

std::string NBCoreUtils::GetAppName() {
    return or_else<std::string>("unknown", [] { return call_with_activity("getAppName"); });
}

std::string NBCoreUtils::GetAppVersion() {
    return or_else<std::string>("unknown", [] { return call_with_activity("getAppVersion"); });
}

bool NBCoreUtils::IsDebugVersion() {
    return or_else(false, [] { return call_with_activity("isDebugVersion"); });
}

bool NBCoreUtils::JoinQQGroup() {
    // The call goes to the activity, not to JAVA_CLASS. current_activity is asked inside the
    // lambda, so that its failure gives false as well.
    return or_else(false,
                   [] { return java::call(std::get<std::string>(java::current_activity()), "joinQQGroup"); });
}

void NBCoreUtils::ShowAlertDialog(const std::string& title, const std::string& desc) {
    if (engine::is_editor()) return engine::log::warning(fmt::format("[{}]{}", title, desc));
    or_else(std::monostate{}, [&] { return call_with_activity("showAlertDialog", {title, desc}); });
}

void NBCoreUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
    // Title A, description B and address C give 【A】, a line break and then B C; without a title
    // the text is just B C.
    const std::string heading = title.empty() ? "" : fmt::format("【{}】\n", title);
    call_with_activity("openShareDialog", {fmt::format("{}{} {}", heading, desc, url), imagePath});
}

void NBCoreUtils::BroadcastCommand(int code, const std::string& command) {
    call_with_activity("broadcastCommand", {code, command});
}

void NBCoreUtils::ExecApplicationQuit() {
    java::call(JAVA_CLASS, "execApplicationQuit");
}

bool NBCoreUtils::IsAppOnDevice(const std::string& packageName) {
    // No fallback here: a failed call throws, and so cannot be mistaken for an app that is not
    // installed.
    return std::get<bool>(call_with_activity("isAppOnDevice", {packageName}));
}

std::string NBCoreUtils::GetDataFromAssets(const std::string& fileName) {
    return std::get<std::string>(call_with_activity("getDataFromAssets", {fileName}, package_file_class));
}

std::string NBCoreUtils::GetDataFromAPK(const std::string& fileName) {
    return std::get<std::string>(call_with_activity("getDataFromAPK", {fileName}, package_file_class));
}

}  // namespace publisher
