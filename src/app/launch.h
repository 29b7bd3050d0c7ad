#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/platform.h"

namespace app {

/// Finds the resources and reads the settings, overlaid key by key by `config`. Throws, with one clear line,
/// when the resources are missing or a settings file is bad. Every server's address comes out ending in "/".
engine::Device describe_device(std::filesystem::path data_folder,
                               const std::optional<std::filesystem::path>& config);

/// What stands for an empty server setting, such as "ad_server". The game answers it itself.
std::string built_in_address(std::string_view server);

}  // namespace app
