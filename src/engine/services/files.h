#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the player's files live.
const std::filesystem::path& data_folder();

/// Nothing when there is no such file. Throws `std::system_error` when there is one that cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file);

/// Replaces the file in one step, by way of a temporary file beside it, so that it is always whole. Throws
/// `std::system_error` and leaves the old file when it cannot.
void write_file(const std::filesystem::path& file, std::string_view bytes,
                std::string_view temporary_ending = ".tmp");

/// A baked resource, by its path with its ending: "GameConf.json". Nothing when there is none, or when the
/// path leads out of the resources.
std::optional<std::string> read_resource(std::string_view path);
std::filesystem::path resource_file(std::string_view path);

}  // namespace engine
