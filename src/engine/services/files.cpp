/*
 * Reads and writes the player's files and reads the baked resources. `read_file` answers nothing
 * for a missing file and throws for one it cannot use. A write first checks that the data folder
 * is still the run's, then follows symbolic links to their end, and leaves the replacement itself
 * to the platform. Files that could not be used go through `keep_aside` or `leave_unread`, which
 * share one list per run, handed out by `set_aside`.
 */
#include "engine/services/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/services/platform.h"

namespace engine {

namespace fs = std::filesystem;

const fs::path& data_folder() {
    return platform().device().data_folder;
}

namespace {

class NotARegularFile : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int /*condition*/) const override { return "it is not a regular file"; }
};

class FolderNotHeld : public std::error_category {
public:
    const char* name() const noexcept override { return "data folder"; }
    std::string message(int /*condition*/) const override {
        return "the data folder has been moved or replaced since the game began, and nothing is written "
               "there";
    }
};

// Compares the paths part by part, not as text, so `/data/game2` does not lie in `/data/game`. The
// folder itself counts as lying in it. Only the spelling of the paths is compared; links are not
// followed.
bool lies_in(const fs::path& file, const fs::path& folder) {
    const fs::path inner = file.lexically_normal();
    fs::path outer = folder.lexically_normal();
    // A folder written with a slash at its end has an empty last part, which would match nothing
    // in the file's path.
    if (!outer.has_filename()) outer = outer.parent_path();
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

/// Where a chain of symbolic links ends, whether or not there is a file there yet.
fs::path link_target(fs::path file) {
    // Links that lead round in a circle would otherwise keep the loop going for ever.
    constexpr int most_links = 40;
    for (int links = 0; fs::is_symlink(file); ++links) {
        if (links == most_links) throw std::system_error(ELOOP, std::generic_category(), file.string());
        const fs::path target = fs::read_symlink(file);
        // A relative target counts from the folder of the link: `/a/save` leading to `../b/save`
        // gives `/a/../b/save`.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

}  // namespace

std::system_error not_a_regular_file(const std::string& what) {
    // Static, because an error code keeps only a pointer to its category and may be looked at long
    // after this returns.
    static const NotARegularFile category;
    return {1, category, what};
}

std::optional<std::string> read_file(const fs::path& file, size_t most) {
    const std::string unreadable = "cannot read " + file.string();
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Asked before `error`, which may be set for a missing file too. A link that leads nowhere
    // also counts as missing.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) throw std::system_error(error, unreadable);
    if (fs::is_directory(status)) throw std::system_error(EISDIR, std::generic_category(), unreadable);
    if (!fs::is_regular_file(status)) throw not_a_regular_file(unreadable);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    // The file may have gone since its status was asked, which is the same as never having been
    // there.
    if (!stream && errno == ENOENT) return std::nullopt;
    if (!stream) throw std::system_error(errno, std::generic_category(), unreadable);
    std::string bytes;
    // The size only saves reallocations. When it cannot be had, or the file grows meanwhile, the
    // loop below still counts the bytes that really come.
    if (const auto size = fs::file_size(file, error); !error) bytes.reserve(std::min<uintmax_t>(size, most));
    std::array<char, 16384> block{};
    while (const size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
        // Checked before appending, so exactly `most` bytes pass. With a limit of 20000, a file of
        // 20001 gives 16384 and then 3617 bytes, and the second block throws.
        if (bytes.size() + count > most) throw std::system_error(EFBIG, std::generic_category(), unreadable);
        bytes.append(block.data(), count);
    }
    // `fread` gives 0 both at the end and on a failure; without this a half-read file would pass
    // for a whole one.
    if (std::ferror(stream.get()) != 0) throw std::system_error(errno, std::generic_category(), unreadable);
    return bytes;
}

void require_data_folder(const fs::path& file) {
    if (lies_in(file, data_folder()) && !platform().holds_data_folder()) {
        static const FolderNotHeld category;
        throw std::system_error(1, category, "cannot write " + file.string());
    }
}

void write_file(const fs::path& file, std::string_view bytes, std::string_view temporary_ending) {
    require_data_folder(file);
    // Renaming onto the link's own path would put a plain file in place of the link.
    const fs::path target = link_target(file);
    platform().replace_file(target, fs::path(target).concat(temporary_ending), bytes);
}

void keep_aside(const fs::path& file, std::string_view bytes, SetAside note, std::string_view reason) {
    const fs::path target = link_target(file);
    note.refuge = fs::path(target).concat(".damaged");
    // Earlier copies are never replaced: with `.damaged` and `.damaged.1` taken, the name becomes
    // `.damaged.2`.
    for (int number = 1; fs::exists(note.refuge); ++number)
        note.refuge = fs::path(target).concat(".damaged." + std::to_string(number));
    // Comes before the message and the note, so that when it throws neither speaks of a copy that
    // was not made.
    platform().replace_file(note.refuge, fs::path(note.refuge).concat(".tmp"), bytes);
    log::tell_user(file.filename().string() + " is damaged (" + std::string(reason) + "). It is kept as " +
                   note.refuge.string() +
                   (note.repaired ? ", and what could be read of it is used." : ", and it is begun anew."));
    per_run<std::vector<SetAside>>().push_back(std::move(note));
}

void leave_unread(const fs::path& file, std::string_view reason) {
    per_run<std::vector<SetAside>>().push_back({.refuge = file, .unread = true});
    log::tell_user(std::string(reason) +
                   ". It is left as it is, and not used until the game is started again.");
}

const std::vector<SetAside>& set_aside() {
    return per_run<std::vector<SetAside>>();
}

fs::path resource_file(std::string_view path) {
    return platform().device().resource_folder / path;
}

std::optional<std::string> read_resource(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    // Normalizing first shows where a path ends up: `a/../b` is `b` and passes, while `a/../../b`
    // is `../b` and is refused. An absolute path would replace the resource folder when joined to
    // it.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    const fs::path file = resource_file(path);
    return fs::is_regular_file(file) ? read_file(file) : std::nullopt;
}

}  // namespace engine
