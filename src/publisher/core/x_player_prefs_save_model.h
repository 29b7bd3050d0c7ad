#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace publisher {

using Vector3 = std::array<float, 3>;

/// The preference store's values, a pool to each type. A key may stand in several.
struct PreferencePools {
    std::map<std::string, std::string> strPool;
    std::map<std::string, float> floatPool;
    std::map<std::string, int> intPool;
    std::map<std::string, bool> boolPool;
    std::map<std::string, engine::Vec2> vector2Pool;
    std::map<std::string, Vector3> vector3Pool;

    /// Calls `visit(name, pool)` for each, in the file's order.
    template <class Self, class Visit>
    static void each(Self& pools, Visit visit) {
        visit("strPool", pools.strPool);
        visit("floatPool", pools.floatPool);
        visit("intPool", pools.intPool);
        visit("boolPool", pools.boolPool);
        visit("vector2Pool", pools.vector2Pool);
        visit("vector3Pool", pools.vector3Pool);
    }
};

/// The preference store's file, and its backup in the engine's preferences. The file is "SAVE", "DATA", the
/// payload's CRC-32 and its length (both 32 bits, little-endian), and then the payload: the pools as JSON.
class XPlayerPrefsSaveModel {
public:
    /// A damaged file gives way to the backup. With no file the store is empty: the player has cleared it.
    void LoadFromData(std::filesystem::path file);

    /// Answers whether a change has now been saved. A failure is logged, and the next call tries again.
    bool Save();

    const std::filesystem::path& file() const { return _file; }
    const PreferencePools& pools() const { return _pools; }
    /// Marks the store as changed.
    PreferencePools& edit();

private:
    void LoadFromBackup();
    void take_over(std::string_view payload);
    std::string backup_key() const;

    std::filesystem::path _file;
    PreferencePools _pools;
    bool isChanged = false;
    std::optional<uint32_t> lastCrc;  ///< Of the last payload that reached the file.
};

}  // namespace publisher
