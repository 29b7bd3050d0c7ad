#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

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

private:
    int _descriptor;
};

}  // namespace platform
