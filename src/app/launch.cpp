/*
 * Describes the device that the game runs on, from the resource folder and one or two JSON
 * settings files. The built-in settings are read first, then the optional file replaces single
 * values, and last the server addresses are completed. Any problem on the way ends in an exception
 * whose text names the file or folder concerned.
 */
#include "app/launch.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/services/files.h"
#include "engine/services/http.h"
#include "platform/shared/system.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Settings = decltype(engine::Device::settings);

// Being `noreturn`, it lets callers go on as if the check had passed, such as following the
// optional text in read_settings.
[[noreturn]] void refuse(const fs::path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("bad settings file {}: {}", file.string(), why));
}

/// Far more than any list of settings needs.
constexpr size_t settings_size_limit = 1 << 20;

std::optional<std::string> read_settings_text(const fs::path& file) {
    try {
        // An empty result stands for a file that does not exist, which the caller reports; other
        // read errors are turned into a refusal here.
        return engine::read_file(file, settings_size_limit);
    } catch (const std::system_error& error) {
        refuse(file, error.code().message());
    }
}

Settings read_settings(const fs::path& file) {
    const auto text = read_settings_text(file);
    if (!text) refuse(file, "there is no such file");
    // With exceptions turned off, a syntax error gives a discarded value. That is no object
    // either, so the next check catches both broken JSON and a valid list such as [1].
    const auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) refuse(file, "it is not a JSON object");
    Settings settings;
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) refuse(file, key + " is not a text");
        const std::string& setting = settings[key] = value;
        // Whoever is on the way to a server could read and change what it says over anything else.
        if (key.ends_with("_server") && !setting.empty() && !engine::is_https(setting)) {
            refuse(file, key + " is not an https address");
        }
    }
    return settings;
}

}  // namespace

// Names under `.invalid` are reserved and never resolve, so such an address can be answered only
// inside the program.
std::string built_in_address(std::string_view server) {
    return fmt::format("https://built-in.invalid/{}/", server);
}

engine::Device describe_device(fs::path data_folder, const std::optional<fs::path>& config) {
    engine::Device device{.data_folder = std::move(data_folder),
                          .resource_folder = platform::find_resource_folder()};
    for (const char* needed : {"settings.json", "Sprite/UI.atlas", "Audio"}) {
        if (!fs::exists(device.resource_folder / needed)) {
            throw std::runtime_error("the game's resources are missing from " +
                                     device.resource_folder.string());
        }
    }
    device.settings = read_settings(device.resource_folder / "settings.json");
    for (const auto& [key, value] : config ? read_settings(*config) : Settings()) {
        // The built-in file decides which keys exist, so a mistyped key is refused instead of
        // being silently ignored.
        if (!device.settings.contains(key)) refuse(*config, "there is no setting named " + key);
        device.settings[key] = value;
    }
    // This must follow the overlay: an empty server value in `config` then brings back the
    // built-in address, even where the built-in file names another.
    for (auto& [key, value] : device.settings) {
        if (!key.ends_with("_server")) continue;
        if (value.empty()) value = built_in_address(key);
        if (!value.ends_with('/')) value += '/';
    }
    return device;
}

}  // namespace app
