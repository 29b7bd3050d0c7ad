#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// A file descriptor, closed with its owner; empty when negative.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return _number; }
    explicit operator bool() const { return _number >= 0; }

private:
    int _number;
};

/// Opens a file of the player's with open(2)'s `flags`, without waiting: a pipe is refused as not a regular
/// file. Throws `std::system_error`, naming the file.
Descriptor open_file(const std::filesystem::path& file, int flags);
/// Throws unless the file open is a regular one.
void require_regular_file(const Descriptor& descriptor, const std::filesystem::path& file);

/// Names the file that failed when it throws.
void replace_file(const std::filesystem::path& file, const std::filesystem::path& temporary,
                  std::string_view bytes);

/// Beside the program, in the build tree as in an installed one.
std::filesystem::path find_resource_folder();
std::filesystem::path default_data_folder();
std::string system_locale();

/// Makes the data folder, open to its owner alone, and holds it for this process alone. Throws when it is
/// unusable or already held.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Whether the path leads to the folder held.
    bool still_at(const std::filesystem::path& folder) const;

private:
    int _descriptor;
};

}  // namespace platform
