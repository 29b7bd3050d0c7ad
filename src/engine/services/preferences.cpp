/*
 * Keeps numbers and texts by key in memory and stores them as one JSON object in the data folder.
 * The constructor reads the file once; a damaged one is copied aside and then written anew with
 * what could be read. `set` only marks a change, and `save` writes when there is one.
 */
#include "engine/services/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/services/files.h"
#include "engine/services/json.h"

namespace engine {
namespace {

using nlohmann::json;

std::filesystem::path preference_file() {
    return data_folder() / "preferences.json";
}

template <class Value, class Map>
Value value_or(const Map& values, const std::string& key, const Value& fallback) {
    const auto found = values.find(key);
    // A value stored as the other type also gives the fallback: a text is not read as a number.
    const Value* value = found != values.end() ? std::get_if<Value>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

/// Keeps a copy of a file that cannot be used whole, so that what could be read of it may be written over it.
/// Answers whether it may.
bool keep_damaged(const std::filesystem::path& file, const std::string& text, bool repaired,
                  const std::string& reason) {
    try {
        keep_aside(file, text, {.repaired = repaired}, reason);
        return true;
    } catch (const std::system_error& error) {
        log::tell_user(file.string() +
                       " cannot be read, and the default preferences are used: " + error.what());
        return false;
    }
}

}  // namespace

Preferences& preferences() {
    return per_run<Preferences>();
}

Preferences::Preferences() {
    const std::filesystem::path file = preference_file();
    std::string text;
    try {
        // A missing file counts as an empty object, so a first start is not taken for damage.
        text = read_file(file).value_or("{}");
    } catch (const std::system_error& error) {
        // It may be perfectly sound, and hold what is not kept anywhere else.
        _unread = true;
        leave_unread(file, error.what());
        return;
    }
    // Without exceptions, bad JSON gives a discarded value, which is not an object and so falls
    // into the branch below.
    const json stored = json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        // Written over at once, so that the next start finds what this one does.
        _changed = keep_damaged(file, text, false,
                                stored.is_discarded() ? "it is not JSON" : "it is not a JSON object");
        save();
        return;
    }
    bool unreadable = false;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number()) {
            // A number beyond the range of a float, such as 1e40, becomes the largest float.
            _values[key] = json_as<float>(value);
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            unreadable = true;
        }
    }
    if (unreadable) {
        _changed = keep_damaged(file, text, true, "some values are of the wrong type");
        save();
    }
}

float Preferences::get_float(const std::string& key, float fallback) const {
    return value_or(_values, key, fallback);
}

std::string Preferences::get_text(const std::string& key, const std::string& fallback) const {
    return value_or(_values, key, fallback);
}

void Preferences::set(const std::string& key, std::variant<float, std::string> value) {
    // `has` comes first because `[]` would add a missing key. Setting an equal value causes no
    // write.
    if (has(key) && _values[key] == value) return;
    _values[key] = std::move(value);
    _changed = true;
}

void Preferences::save() {
    if (!_changed || _unread) return;
    json stored = json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    try {
        // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw,
        // and nothing would be saved.
        write_file(preference_file(), stored.dump(-1, ' ', false, json::error_handler_t::replace));
        // Cleared only after the write, so that a failed one is tried again.
        _changed = false;
    } catch (const std::system_error& error) {
        log::tell_user(std::string("The preferences were not saved: ") + error.what());
    }
}

}  // namespace engine
