#include "foundation/save/save_data.h"

#include <optional>

#include <fmt/format.h>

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
};

SaveState& state() {
    return engine::per_run<SaveState>();
}

void move_aside(const fs::path& file, const char* reason) {
    fs::path refuge = fs::path(file).concat(".damaged");
    for (int number = 1; fs::exists(refuge); ++number)
        refuge = fmt::format("{}.damaged.{}", file.string(), number);
    fs::rename(file, refuge);
    engine::log::tell_user(fmt::format(
        "The save file is damaged ({}). It is kept as {}, and a new game begins.", reason, refuge.string()));
}

std::optional<std::string> read_sound_text(const fs::path& file) {
    auto text = engine::read_file(file);
    if (!text) return std::nullopt;
    try {
        if (state()._angouka) text = StringEncryptor::Decrypt(*text);
        SaveData::from_json(*text);
        return text;
    } catch (const std::runtime_error& error) {
        move_aside(file, error.what());
        return std::nullopt;
    }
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
        text = read_sound_text(GetSaveFilePath()).value_or(SaveData().to_json());
    } catch (const std::system_error& error) {
        // Going on would write a new game over progress that may be perfectly sound.
        throw engine::FatalError(error.what());
    }
    return text;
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
    } catch (const std::system_error& error) {
        engine::log::tell_user(fmt::format("The game was not saved, and will try again: {}", error.what()));
    }
}

void SaveData::Reload() {
    *this = from_json(GetJson());
}

void SaveData::Delete() {
    state()._jsonText = SaveData().to_json();
    Reload();
}

}  // namespace foundation
