#include "foundation/save/save_data.h"

#include <optional>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/services/files.h"
#include "foundation/save/string_encryptor.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;

struct SaveState {
    bool _angouka = false;
    std::optional<SaveData> _instance;
    std::string _jsonText;
    std::string failure;
    int failings = 0;
    bool file_outdated = false;
};

SaveState& state() {
    return engine::per_run<SaveState>();
}

/// The text to read the record from, or nothing for a fresh one. Of a file that cannot be used as it stands
/// a copy is set aside, so that the next save, which writes over it, cannot take what may yet be recovered.
std::optional<std::string> read_usable_text(const fs::path& file) {
    const auto bytes = engine::read_file(file);
    if (!bytes) return std::nullopt;
    SaveData::Reading reading;
    std::optional<SaveData> record;
    std::string reason;
    try {
        record = SaveData::from_json(state()._angouka ? StringEncryptor::Decrypt(*bytes) : *bytes, &reading);
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    state().file_outdated = !record || reading.damaged() || reading.trimmed;
    if (record && !reading.damaged()) return record->to_json();
    if (record) {
        std::vector<std::string> unreadable = reading.reset;
        unreadable.insert(unreadable.end(), reading.rebuilt.begin(), reading.rebuilt.end());
        reason = fmt::format("{} of the wrong type", fmt::join(unreadable, ", "));
    }
    engine::keep_aside(file, *bytes, {.repaired = record.has_value(), .reset = reading.reset}, reason);
    if (record) return record->to_json();
    return std::nullopt;
}

}  // namespace

SaveData& SaveData::Instance() {
    if (!state()._instance) Load();
    return *state()._instance;
}

void SaveData::Load() {
    state()._instance = from_json(GetJson());
}

const std::string& SaveData::GetJson() {
    std::string& text = state()._jsonText;
    if (!text.empty()) return text;
    try {
        text = read_usable_text(GetSaveFilePath()).value_or(SaveData().to_json());
    } catch (const std::system_error& error) {
        // Going on would write a new game over progress that may be perfectly sound.
        throw engine::FatalError(error.what());
    }
    return text;
}

bool SaveData::file_outdated() {
    return state().file_outdated;
}

fs::path SaveData::GetSaveFilePath() {
    return engine::data_folder() / "SaveData";
}

bool& SaveData::_angouka() {
    return state()._angouka;
}

void SaveData::Save() const {
    const std::string& text = state()._jsonText = to_json();
    try {
        engine::write_file(GetSaveFilePath(), _angouka() ? StringEncryptor::Encrypt(text) : text);
        state().failure.clear();
    } catch (const std::system_error& error) {
        if (state().failure.empty()) ++state().failings;
        state().failure = error.what();
    }
}

int SaveData::failing() {
    return state().failure.empty() ? 0 : state().failings;
}

const std::string& SaveData::failure() {
    return state().failure;
}

void SaveData::Reload() {
    *this = from_json(GetJson());
}

void SaveData::Delete() {
    state()._jsonText = SaveData().to_json();
    Reload();
}

}  // namespace foundation
