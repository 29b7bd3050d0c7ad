/*
 * Defines the Java methods through which the game reaches the activity and the utility library.
 * Files of the package are read from the engine's resources, facts about the application are
 * mostly fixed at installation, and shares go to a journal. Failures that the game may cause, such
 * as a missing file or bad Base64, are thrown as java::Error.
 */
#include "platform/stand_in/android_utilities.h"

#include "engine/core/run.h"
#include "engine/services/crypto.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "platform/stand_in/journal.h"

namespace platform::stand_in {
namespace {

namespace java = engine::java;
using java::Arguments;
using java::Value;

constexpr const char* utility_class = "com.tarvok.nbjniutils.nbcoreutils.NBCoreUtils";
constexpr const char* package_file_class = "com.tarvok.nbjniutils.nbcoreutils.apk.NBApkUtils";
constexpr const char* file_class = "java.io.File";

// Throws if the argument is missing or is not a string. Most methods here read from index 1 on,
// while the Base64 pair reads index 0.
const std::string& text(const Arguments& arguments, size_t index) {
    return std::get<std::string>(arguments.at(index));
}

// The value is taken once, at installation, and each call returns a copy of it.
void define_constant(const char* class_name, const char* method, Value value) {
    java::define(class_name, method, [value = std::move(value)](const Arguments&) { return value; });
}

std::string asset(std::string_view name) {
    auto bytes = engine::read_resource(name);
    if (!bytes) throw java::Error("the package has no file " + std::string(name));
    return std::move(*bytes);
}

void install_files() {
    // The file object is represented by its class name, so asking it for its canonical path
    // reaches the definition on the next line.
    define_constant(java::activity_class, "getFilesDir", file_class);
    define_constant(file_class, "getCanonicalPath", engine::data_folder().string());

    const auto read_asset = [](const Arguments& arguments) { return asset(text(arguments, 1)); };
    java::define(utility_class, "readTextFileFromAssets", read_asset);
    java::define(package_file_class, "getDataFromAssets", read_asset);
    java::define(package_file_class, "getDataFromAPK", [](const Arguments& arguments) {
        constexpr std::string_view folder = "assets/";
        const std::string& name = text(arguments, 1);
        // Paths within the package start with the assets folder, but resource names do not:
        // "assets/a.txt" is read as "a.txt". A path outside that folder counts as a missing file.
        if (!name.starts_with(folder)) throw java::Error("the package has no file " + name);
        return asset(name.substr(folder.size()));
    });
}

void install_facts(const Package& package) {
    // The same for one data folder, and says nothing about the machine.
    define_constant(utility_class, "getDeviceCRC",
                    engine::md5_hex(engine::data_folder().string()).substr(0, 8));
    define_constant(utility_class, "getAppName", package.name);
    define_constant(utility_class, "getAppVersion", package.version);
    define_constant(utility_class, "isDebugVersion", false);

    // This phone has no other application: none to join a group with, and none to hear a broadcast.
    java::define(utility_class, "isAppOnDevice", [](const Arguments& arguments) {
        // The setting is read at each call, unlike the constants above.
        return text(arguments, 1) == engine::setting("package_id");
    });
    define_constant(java::activity_class, "joinQQGroup", false);
    define_constant(utility_class, "broadcastCommand", {});
}

}  // namespace

// Must run before the game calls one of these methods, and after the data folder is known, since
// its path is captured here.
void install_android_utilities(const Package& package, const Translate& translate) {
    install_files();
    install_facts(package);

    java::define(utility_class, "encodeBase64",
                 [](const Arguments& arguments) { return engine::base64_encode(text(arguments, 0)); });
    java::define(utility_class, "decodeBase64", [](const Arguments& arguments) {
        auto bytes = engine::base64_decode(text(arguments, 0));
        // Malformed input is reported as a Java error, so it is not mistaken for text that decodes
        // to nothing.
        if (!bytes) throw java::Error("that is not Base64");
        return std::move(*bytes);
    });
    java::define(utility_class, "openShareDialog", [](const Arguments& arguments) {
        write_journal(share_journal, "openShareDialog", {text(arguments, 1), text(arguments, 2)});
        return Value();
    });
    // The translator is captured by copy, because the dialog may be asked for long after the
    // caller's reference has ended.
    java::define(utility_class, "showAlertDialog", [translate](const Arguments& arguments) {
        show_alert(text(arguments, 1), text(arguments, 2), translate);
        return Value();
    });
    java::define(utility_class, "execApplicationQuit", [](const Arguments&) {
        engine::quit();
        return Value();
    });
}

}  // namespace platform::stand_in
