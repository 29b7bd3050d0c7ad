#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// Where the player's files live.
const std::filesystem::path& data_folder();

/// Far more than any file that the game reads needs: its largest pictures take a few megabytes, a save a few
/// kilobytes.
constexpr size_t file_size_limit = 64 << 20;

/// Nothing when there is no such file. Throws `std::system_error` when there is one that cannot be read, or
/// is not a regular file, or is larger than `most` bytes.
std::optional<std::string> read_file(const std::filesystem::path& file, size_t most = file_size_limit);

/// The error of a pipe, a device or a socket where a file of the player's should be: opening one might wait
/// for ever, and reading it never end.
std::system_error not_a_regular_file(const std::string& what);

/// Throws `std::system_error` for a file in the data folder when the folder at its path is no longer the one
/// that the run holds: another copy may hold it now, and write over what this one writes.
void require_data_folder(const std::filesystem::path& file);

/// Replaces the file in one step, by way of a temporary file beside it, so that it is always whole; a
/// symbolic link is written through, beside the file that it leads to. Throws `std::system_error` and leaves
/// the old file when it cannot, or when the data folder is not the run's (`require_data_folder`).
void write_file(const std::filesystem::path& file, std::string_view bytes,
                std::string_view temporary_ending = ".tmp");

/// A file of the player's that could not be used as it stood, and was kept out of the way.
struct SetAside {
    std::filesystem::path refuge;    ///< Where it is kept now.
    bool repaired = false;           ///< Whether what could be read of it is in use; otherwise nothing is.
    std::vector<std::string> reset;  ///< Of a repaired file, what could not be read and starts afresh.
    bool unread = false;             ///< It could not be read, and is left where it lies, unused.
};

/// Keeps a copy of a file that cannot be used as it stands: `bytes`, all that was read of it, are written
/// beside the file, or beside the file that a symbolic link leads to, under its name with ".damaged" added,
/// or ".damaged.1" and on when that is taken. The caller then writes over the file at once, so that at
/// every moment the one or the other holds all there was. Says so on standard error, and notes it in
/// `set_aside`. Throws `std::system_error` when the copy cannot be written.
void keep_aside(const std::filesystem::path& file, std::string_view bytes, SetAside note,
                std::string_view reason);

/// Notes a file that exists but cannot be read, which the run then neither uses nor writes over: says so on
/// standard error, and notes it in `set_aside`.
void leave_unread(const std::filesystem::path& file, std::string_view reason);

/// The files kept aside or left unread in this run, oldest first.
const std::vector<SetAside>& set_aside();

/// A baked resource, by its path with its ending: "GameConf.json". Nothing when there is none, or when the
/// path leads out of the resources.
std::optional<std::string> read_resource(std::string_view path);
std::filesystem::path resource_file(std::string_view path);

}  // namespace engine
