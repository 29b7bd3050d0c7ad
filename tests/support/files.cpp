#include "support/files.h"

#include <cstdlib>
#include <fstream>

#include "engine/services/files.h"

namespace support {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tideside-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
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

}  // namespace support
