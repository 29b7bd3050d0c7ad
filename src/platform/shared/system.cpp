#include "platform/shared/system.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/services/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t owner_only = 0600;
constexpr mode_t folder_for_owner_only = 0700;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// So that the new name survives a power cut, and the old file does not come back.
bool flush_folder_of(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

[[noreturn]] void cannot_write(const fs::path& file, int error) {
    throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

Descriptor::~Descriptor() {
    if (_number >= 0) close(_number);
}

Descriptor open_file(const fs::path& file, int flags) {
    // Without O_NONBLOCK, opening a pipe waits for ever for its other end.
    Descriptor descriptor(open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, owner_only));
    // So it is for a pipe with nobody at the other end, and for a socket.
    if (!descriptor && errno == ENXIO) throw engine::not_a_regular_file("cannot open " + file.string());
    if (!descriptor) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    return descriptor;
}

void require_regular_file(const Descriptor& descriptor, const fs::path& file) {
    struct stat status {};
    if (fstat(descriptor.get(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    if (!S_ISREG(status.st_mode)) throw engine::not_a_regular_file("cannot open " + file.string());
}

void replace_file(const fs::path& file, const fs::path& temporary, std::string_view bytes) {
    const Descriptor descriptor = open_file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        require_regular_file(descriptor, temporary);
        if (!write_all(descriptor.get(), bytes) || fsync(descriptor.get()) != 0)
            cannot_write(temporary, errno);
    } catch (const std::system_error&) {
        // What was written of it is of no use, and a link to a device goes with it.
        unlink(temporary.c_str());
        throw;
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        cannot_write(file, error);
    }
    if (!flush_folder_of(file)) cannot_write(file.parent_path(), errno);
}

fs::path find_resource_folder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tideside";
}

fs::path default_data_folder() {
    const fs::path data_home = environment("XDG_DATA_HOME");
    if (data_home.is_absolute()) return data_home / "tideside";
    const fs::path home = environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
    return home / ".local" / "share" / "tideside";
}

std::string system_locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = environment(name); !locale.empty()) return locale;
    }
    return "C";
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    const std::string unusable = "cannot use the data folder " + folder.string();
    // The log's account id is made from the folder's path, and the save is nobody else's business.
    const fs::path own = folder.has_filename() ? folder : folder.parent_path();
    std::error_code error;
    if (own.has_parent_path()) fs::create_directories(own.parent_path(), error);
    if (error) throw std::system_error(error, unusable);
    if (mkdir(own.c_str(), folder_for_owner_only) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), unusable);
    }
    // The folder itself is locked, since a file in it could be deleted from under the lock. The lock ends
    // with the process, however it ends.
    _descriptor = access(own.c_str(), W_OK) == 0 ? open(own.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), unusable);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int refusal = errno;
        close(_descriptor);
        if (refusal != EWOULDBLOCK) throw std::system_error(refusal, std::generic_category(), unusable);
        throw std::runtime_error("another copy is already running on the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

bool DataFolderLock::still_at(const fs::path& folder) const {
    struct stat held {};
    struct stat there {};
    return fstat(_descriptor, &held) == 0 && stat(folder.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

}  // namespace platform
