#pragma once

#include <system_error>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace publisher {

/// False, and the user is told, when it cannot be written: an older picture must not be shared in its place.
inline bool write_share_picture(const std::filesystem::path& file, std::string_view bytes) {
    try {
        if (std::filesystem::create_directory(file.parent_path()))
            engine::log::info("create temp screenshot directory");
        engine::write_file(file, bytes);
        return true;
    } catch (const std::system_error& error) {
        engine::log::tell_user(error.what());
        return false;
    }
}

}  // namespace publisher
