/*
 * Gives a test a scratch folder of its own and counts how often a named file is moved into place
 * in a watched folder. Replacements holds an inotify descriptor for its whole life, and the kernel
 * queues events on it until take() drains them.
 */
#include "support/files.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <sys/inotify.h>
#include <unistd.h>

#include "engine/services/files.h"

namespace support {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the X's in place, so it needs a mutable string, and the path is stored
    // only afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tideside-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code is used because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(_path / name, std::ios::binary) << bytes;
}

std::string TemporaryFolder::read(const std::string& name) const {
    auto bytes = engine::read_file(_path / name);
    if (!bytes) throw std::runtime_error("there is no file " + name);
    return *bytes;
}

Replacements::Replacements(const std::filesystem::path& folder, std::string name)
    : _descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), _name(std::move(name)) {
    // Moves from the temporary file too, or two replacements in a row would be merged into one event.
    if (_descriptor < 0 || inotify_add_watch(_descriptor, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch " + folder.string());
    }
}

Replacements::~Replacements() {
    close(_descriptor);
}

int Replacements::take() {
    int count = 0;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    // The descriptor is non-blocking, so an empty queue makes read return -1 and ends the loop
    // instead of waiting.
    for (ssize_t length = 0; (length = read(_descriptor, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            // Only the arriving half of a rename counts; the departing half carries the old name
            // and a different mask.
            if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 && _name == event->name) ++count;
            // Records vary in size: a fixed header, then `len` bytes of padded name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return count;
}

}  // namespace support
