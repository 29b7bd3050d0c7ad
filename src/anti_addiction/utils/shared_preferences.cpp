/*
 * Keeps the store in memory for the run and mirrors it in a scrambled file. GetSaveFile() loads
 * the model on first use, and the methods that read or change items start from it. Changes alter
 * the model and then rewrite the whole file through WriteToSaveFile(). OverwriteLocalSaveFile()
 * goes the other way: it writes the file and drops the model, so that the next access loads it
 * again.
 */
#include "anti_addiction/utils/shared_preferences.h"

#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/services/device.h"
#include "engine/services/files.h"

namespace com::tarvok::nbaddiction::utils {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SaveFileName = "aak.dat";
constexpr std::string_view temporary_ending = "~";

// Without a value nothing has been loaded yet, or OverwriteLocalSaveFile() has dropped it.
struct Cache {
    std::optional<SharedPreferencesSaveFileModel> _latestData;
};

// A file can be read back only with the codeword that wrote it. The digits are ASCII, so each key
// unit lies between 0x30 and 0x46 and changes only the low seven bits of a unit.
const std::string& EncryptionCodeword() {
    const std::string& codeword = engine::setting("anti_addiction_codeword");
    if (codeword.size() != 32 || codeword.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        throw engine::FatalError(
            "the setting anti_addiction_codeword must be 32 upper-case hexadecimal digits");
    }
    return codeword;
}

/// XORs each UTF-16 unit with the codeword's, so it also unscrambles.
std::string scramble(std::string_view text) {
    const std::string& codeword = EncryptionCodeword();
    size_t unit = 0;
    const auto next_key = [&] { return static_cast<char32_t>(codeword[unit++ % codeword.size()]); };
    std::u32string points = engine::utf8::decode(text);
    for (char32_t& point : points) {
        // Beyond U+FFFF a character is two units, and the first holds its bits from the eleventh on.
        if (point > 0xFFFF) point = ((point - 0x10000) ^ next_key() << 10) + 0x10000;
        // Keys this small never move a character across U+FFFF, so it takes as many keys on the
        // way back and the two passes stay in step. For example, 'A' (0x41) with key '0' (0x30)
        // gives 'q' (0x71), and 'q' with '0' gives 'A' again.
        point ^= next_key();
    }
    return engine::utf8::encode(points);
}

fs::path temporary_file() {
    return SharedPreferences::GetSaveFilePath().concat(temporary_ending);
}

// The overload with an error code does not throw; a file that cannot be examined counts as absent.
bool is_there(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

void WriteToSaveFile(std::string_view json) {
    try {
        engine::write_file(SharedPreferences::GetSaveFilePath(), scramble(json), temporary_ending);
    } catch (const std::system_error& error) {
        engine::log::tell_user(error.what());
    }
}

}  // namespace

SharedPreferences::Model& SharedPreferences::GetSaveFile() {
    auto& model = engine::per_run<Cache>()._latestData;
    if (model) return *model;
    try {
        // A temporary file without a save file is moved into its place before reading. When both
        // exist, the save file is the one read.
        if (!DoesSaveFileExist() && DoesTempSaveFileExist()) fs::rename(temporary_file(), GetSaveFilePath());
        if (const auto stored = engine::read_file(GetSaveFilePath())) {
            model = Model::fromJson(scramble(*stored));
        } else {
            // On a first run this puts an empty model in the cache and on disk. DeleteAll() does
            // not call GetSaveFile(), so there is no recursion.
            DeleteAll();
        }
    } catch (const engine::FatalError&) {
        // Passed on ahead of the broader handlers, so that a malformed codeword setting is not
        // taken for a broken file and does not end in DeleteAll().
        throw;
    } catch (const std::system_error& error) {
        // The file may be sound, so it is left alone until there is something new to keep.
        engine::log::tell_user(error.what());
        model.emplace();
    } catch (const std::exception& error) {
        engine::log::error(std::string("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : ") +
                           error.what());
        DeleteAll();
    }
    return *model;
}

bool SharedPreferences::HasKey(const std::string& key) {
    return std::ranges::count(Keys(), key) > 0;
}

// A key that stands in several lists comes out once for each: one set both as a string and as an
// int appears twice.
std::vector<std::string> SharedPreferences::Keys() {
    const Model& model = GetSaveFile();
    std::vector<std::string> keys;
    for (const auto& item : model.StringData) keys.push_back(item.Key);
    for (const auto& item : model.BoolData) keys.push_back(item.Key);
    for (const auto& item : model.FloatData) keys.push_back(item.Key);
    for (const auto& item : model.IntData) keys.push_back(item.Key);
    return keys;
}

// Clears the key from all four lists with a single write, which happens even when nothing matched.
void SharedPreferences::DeleteKey(const std::string& key) {
    Model& model = GetSaveFile();
    const auto has_key = [&](const auto& item) { return item.Key == key; };
    std::erase_if(model.StringData, has_key);
    std::erase_if(model.IntData, has_key);
    std::erase_if(model.FloatData, has_key);
    std::erase_if(model.BoolData, has_key);
    Save();
}

void SharedPreferences::DeleteAll() {
    WriteToSaveFile(engine::per_run<Cache>()._latestData.emplace().toJson());
}

void SharedPreferences::Save() {
    WriteToSaveFile(GetSaveFile().toJson());
}

// The text is not parsed here. If it is no model, the next GetSaveFile() finds out and starts an
// empty store.
void SharedPreferences::OverwriteLocalSaveFile(const std::string& json) {
    WriteToSaveFile(json);
    engine::per_run<Cache>()._latestData.reset();
}

std::string SharedPreferences::GetSaveFileAsJson() {
    // Loading first puts a leftover temporary file in place, or creates a missing save file,
    // before the raw text is read.
    GetSaveFile();
    return engine::read_file(GetSaveFilePath()).value_or("");
}

fs::path SharedPreferences::GetSaveFilePath() {
    return engine::data_folder() / SaveFileName;
}

bool SharedPreferences::DoesSaveFileExist() {
    return is_there(GetSaveFilePath());
}

bool SharedPreferences::DoesTempSaveFileExist() {
    return is_there(temporary_file());
}

}  // namespace com::tarvok::nbaddiction::utils
