#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A new folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    void write(const std::string& name, const std::string& bytes) const;
    /// Throws when there is no such file.
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const { return std::filesystem::exists(_path / name); }

private:
    std::filesystem::path _path;
};

/// Counts the times that a file in a folder is replaced whole, as the game writes its files, from now on.
class Replacements {
public:
    Replacements(const std::filesystem::path& folder, std::string name);
    ~Replacements();
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;

    /// Those since the last call.
    int take();

private:
    int _descriptor;
    std::string _name;
};

}  // namespace support
