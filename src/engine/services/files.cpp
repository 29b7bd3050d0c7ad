#include "engine/services/files.h"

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

std::optional<std::string> read_file(const fs::path& file) {
    const auto failure = [&] {
        return std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream && errno == ENOENT) return std::nullopt;
    if (!stream) throw failure();
    std::string bytes;
    std::error_code unknown;
    if (const auto size = fs::file_size(file, unknown); !unknown) bytes.reserve(size);
    std::array<char, 16384> block{};
    while (const size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(stream.get()) != 0) throw failure();
    return bytes;
}

void write_file(const fs::path& file, std::string_view bytes, std::string_view temporary_ending) {
    platform().replace_file(file, fs::path(file).concat(temporary_ending), bytes);
}

void move_aside(const fs::path& file, bool repaired, std::string_view reason) {
    fs::path refuge = fs::path(file).concat(".damaged");
    for (int number = 1; fs::exists(refuge); ++number)
        refuge = fs::path(file).concat(".damaged." + std::to_string(number));
    fs::rename(file, refuge);
    per_run<std::vector<SetAside>>().push_back({.refuge = refuge, .repaired = repaired});
    log::tell_user(file.filename().string() + " is damaged (" + std::string(reason) + "). It is kept as " +
                   refuge.string() +
                   (repaired ? ", and what could be read of it is used." : ", and it is begun anew."));
}

const std::vector<SetAside>& set_aside() {
    return per_run<std::vector<SetAside>>();
}

fs::path resource_file(std::string_view path) {
    return platform().device().resource_folder / path;
}

std::optional<std::string> read_resource(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    const fs::path file = resource_file(path);
    return fs::is_regular_file(file) ? read_file(file) : std::nullopt;
}

}  // namespace engine
