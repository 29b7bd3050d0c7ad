/*
 * Keeps the preference pools in memory and stores them twice, in a file and as base64 text in the
 * engine's preferences, both holding the same image of header and payload. Loading accepts an
 * image when marker, length and checksum agree, and hands its payload to `take_over`. Changes go
 * through `edit`, which raises the flag that `Save` tests first. `LoadFromData` has to run before
 * `Save`, because it sets the path that the file and the backup's key both come from.
 */
#include "publisher/core/x_player_prefs_save_model.h"

#include <system_error>

#include <zlib.h>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "publisher/core/framework_utils.h"

namespace publisher {
namespace {

constexpr std::string_view BK_SUFFIX = "_bkdata";
constexpr std::string_view markers = "SAVEDATA";
constexpr size_t crc_at = 8;
constexpr size_t length_at = 12;
// 8 bytes of marker, 4 of checksum and 4 of length. A payload of 2 bytes therefore makes an image
// of 18.
constexpr size_t header_size = 16;

uint32_t crc_of(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Shifting puts the lowest byte first whatever the processor's own order: 258 gives the bytes 2,
// 1, 0, 0.
std::string little_endian(uint32_t number) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string image_of(const std::string& payload) {
    return std::string(markers) + little_endian(crc_of(payload)) + little_endian(payload.size()) + payload;
}

/// Nothing unless the header is right in every field.
std::optional<std::string_view> payload_of(std::string_view image) {
    // The size is tested first, because `substr` throws when its start lies past the end.
    if (image.size() < header_size || !image.starts_with(markers)) return std::nullopt;
    const std::string_view payload = image.substr(header_size);
    // The match is exact, so an image cut short and one with extra bytes after the payload are
    // both refused.
    if (image.substr(length_at, 4) != little_endian(payload.size())) return std::nullopt;
    if (image.substr(crc_at, 4) != little_endian(crc_of(payload))) return std::nullopt;
    return payload;
}

/// Calls `visit(name, part)` for the fields of a value's record that follow its "Key".
template <class Value, class Visit>
void each_field(Value& value, Visit visit) {
    // Reading and writing both take their field names from here, so they agree. The const is
    // stripped because `to_json` visits constant values.
    if constexpr (std::is_same_v<std::remove_const_t<Value>, engine::Vec2>) {
        visit("ValueX", value.x);
        visit("ValueY", value.y);
    } else if constexpr (std::is_same_v<std::remove_const_t<Value>, Vector3>) {
        visit("ValueX", value[0]);
        visit("ValueY", value[1]);
        visit("ValueZ", value[2]);
    } else {
        visit("Value", value);
    }
}

}  // namespace

static void to_json(nlohmann::ordered_json& json, const PreferencePools& pools) {
    using Members = nlohmann::ordered_json::object_t::Container;
    PreferencePools::each(pools, [&](const char* name, const auto& pool) {
        nlohmann::ordered_json& records = json[name] = nlohmann::ordered_json::object();
        // An ordered object looks for a key through all its members before adding one. A pool's keys are
        // unique already, so each record is simply put at the end.
        auto& members = static_cast<Members&>(records.get_ref<nlohmann::ordered_json::object_t&>());
        members.reserve(pool.size());
        for (const auto& [key, value] : pool) {
            // An int 5 under "coins" is written as "coins": {"Key": "coins", "Value": 5}.
            nlohmann::ordered_json record{{"Key", key}};
            each_field(value, [&](const char* field, const auto& part) { record[field] = part; });
            members.emplace_back(key, std::move(record));
        }
    });
}

static void from_json(const nlohmann::json& json, PreferencePools& pools) {
    PreferencePools::each(pools, [&](const char* name, auto& pool) {
        const auto records = json.find(name);
        if (records == json.end()) return;
        for (const auto& record : records->items()) {
            // The member's name serves as the key; the "Key" inside the record is not consulted.
            each_field(pool[record.key()],
                       [&](const char* field, auto& part) { read_member(record.value(), field, part); });
        }
    });
}

void XPlayerPrefsSaveModel::LoadFromData(std::filesystem::path file) {
    _file = std::move(file);
    isChanged = true;  // So the run's first save makes the file, or mends it.
    try {
        const auto image = engine::read_file(_file);
        if (!image) return;
        if (const auto payload = payload_of(*image)) return take_over(*payload);
    } catch (const std::system_error& error) {
        engine::log::tell_user(error.what());
    }
    LoadFromBackup();
}

void XPlayerPrefsSaveModel::LoadFromBackup() {
    const std::string image =
        engine::base64_decode(engine::preferences().get_text(backup_key())).value_or("");
    // A missing or undecodable backup has become an empty text, which is too short for a header,
    // so the pools stay as they are.
    if (const auto payload = payload_of(image)) take_over(*payload);
}

void XPlayerPrefsSaveModel::take_over(std::string_view payload) {
    try {
        // The text is parsed into a separate value, so one that throws midway leaves the old pools
        // whole.
        if (auto read = FrameworkUtils::JsonDeserialize<PreferencePools>(payload)) _pools = std::move(*read);
    } catch (const nlohmann::json::exception& error) {
        engine::log::error(error.what());
    }
}

bool XPlayerPrefsSaveModel::Save() {
    if (!isChanged) return false;
    const std::string payload = FrameworkUtils::JsonSerialize(_pools);
    // A value set from 5 to 6 and back gives the same text and checksum, so the write is skipped
    // and the call still answers true. Before the first write `lastCrc` is empty and equals no
    // checksum.
    if (const uint32_t crc = crc_of(payload); crc != lastCrc) {
        // A write that fails halfway leaves the backup ahead of the file, so nothing may be skipped after it.
        lastCrc.reset();
        try {
            const std::string image = image_of(payload);
            std::filesystem::create_directories(_file.parent_path());
            // The backup is stored before the file is touched, so a file write that breaks off
            // still leaves a whole image to load.
            engine::preferences().set(backup_key(), engine::base64_encode(image));
            engine::preferences().save();
            engine::write_file(_file, image);
        } catch (const std::system_error& error) {
            engine::log::tell_user(error.what());
            return false;
        }
        lastCrc = crc;
    }
    isChanged = false;
    return true;
}

// The flag is raised by the call, not by the change itself. A reference kept across a `Save` would
// alter the pools unnoticed, so ask again for each round of changes.
PreferencePools& XPlayerPrefsSaveModel::edit() {
    isChanged = true;
    return _pools;
}

// "xplayerprefs.sav" gives "xplayerprefs.sav_bkdata". The directory plays no part in it.
std::string XPlayerPrefsSaveModel::backup_key() const {
    return _file.filename().string().append(BK_SUFFIX);
}

}  // namespace publisher
