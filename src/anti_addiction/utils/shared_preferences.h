/*
 * Offers typed access to the store through four private templates, each of which is told by a
 * member pointer which list of the model to use. They fetch the model through GetSaveFile(), so
 * the first call of a run loads the file, and those that change it end in Save(), which writes the
 * whole model. Setting, testing and deleting compare keys exactly, while the getters ignore letter
 * case.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "anti_addiction/utils/shared_preferences_save_file_model.h"
#include "anti_addiction/utils/text_utils.h"

namespace com::tarvok::nbaddiction::utils {

/// The kit's own typed store, in the scrambled file "aak.dat". Every change is written at once; when that
/// fails the user is told, and the change holds until the run ends.
class SharedPreferences {
public:
    static void SetString(const std::string& key, const std::string& value) {
        Set(&Model::StringData, key, value);
    }
    static void SetInt(const std::string& key, int value) { Set(&Model::IntData, key, value); }
    static void SetFloat(const std::string& key, float value) { Set(&Model::FloatData, key, value); }
    static void SetBool(const std::string& key, bool value) { Set(&Model::BoolData, key, value); }

    // Only reading ignores the letter case of a key.
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Get(&Model::StringData, key, fallback);
    }
    // Looks only among the ints: after SetString("age", "18") alone, GetInt("age") still gives the
    // fallback.
    static int GetInt(const std::string& key, int fallback = 0) {
        return Get(&Model::IntData, key, fallback);
    }
    static float GetFloat(const std::string& key, float fallback = 0) {
        return Get(&Model::FloatData, key, fallback);
    }
    static bool GetBool(const std::string& key, bool fallback = false) {
        return Get(&Model::BoolData, key, fallback);
    }

    // True when at least one of the four lists holds the key; the typed tests below ask a single
    // list.
    static bool HasKey(const std::string& key);
    static bool HasKeyForString(const std::string& key) { return Has(&Model::StringData, key); }
    static bool HasKeyForInt(const std::string& key) { return Has(&Model::IntData, key); }
    static bool HasKeyForFloat(const std::string& key) { return Has(&Model::FloatData, key); }
    static bool HasKeyForBool(const std::string& key) { return Has(&Model::BoolData, key); }
    static std::vector<std::string> Keys();

    // Removes the key whatever its type, whereas the typed deletions below leave entries of other
    // types in place.
    static void DeleteKey(const std::string& key);
    static void DeleteString(const std::string& key) { Delete(&Model::StringData, key); }
    static void DeleteInt(const std::string& key) { Delete(&Model::IntData, key); }
    static void DeleteFloat(const std::string& key) { Delete(&Model::FloatData, key); }
    static void DeleteBool(const std::string& key) { Delete(&Model::BoolData, key); }
    static void DeleteAll();

    // Writes the model as it stands, loading it first if need be. The setters and deletions
    // already call it.
    static void Save();
    /// Replaces the whole store by a model's JSON.
    static void OverwriteLocalSaveFile(const std::string& json);
    /// The file as it is stored, still scrambled.
    static std::string GetSaveFileAsJson();
    static std::filesystem::path GetSaveFilePath();
    // Looks at the disk only and loads nothing, so GetSaveFile() can ask it before there is a
    // model.
    static bool DoesSaveFileExist();
    static bool DoesTempSaveFileExist();

private:
    using Model = SharedPreferencesSaveFileModel;
    // Names a list without naming a model, so that it can be applied with .* to whatever
    // GetSaveFile() returns. T is deduced from it, which ties the value's type to the list.
    template <class T>
    using List = std::vector<Model::Item<T>> Model::*;

    // The reference points into the cache of the run and ends when OverwriteLocalSaveFile() resets
    // it, so fetch it anew rather than keep it.
    static Model& GetSaveFile();

    template <class T>
    static void Set(List<T> list, const std::string& key, const T& value) {
        auto& items = GetSaveFile().*list;
        if (!Has(list, key)) items.push_back({key});
        // A missing key has just been added with a default value, so this loop fills new and old
        // items alike. Should a loaded file hold the key twice, both copies get the value.
        for (auto& item : items) {
            if (item.Key == key) item.Value = value;
        }
        Save();
    }

    // The first match in list order wins. The result is a copy, so later changes to the store do
    // not reach it.
    template <class T>
    static T Get(List<T> list, const std::string& key, const T& fallback) {
        for (const auto& item : GetSaveFile().*list) {
            if (TextUtils::equalsIgnoreCase(item.Key, key)) return item.Value;
        }
        return fallback;
    }

    template <class T>
    static bool Has(List<T> list, const std::string& key) {
        return std::ranges::count(GetSaveFile().*list, key, &Model::Item<T>::Key) > 0;
    }

    // Erases each exact match in this one list, and writes the file even when there was none.
    template <class T>
    static void Delete(List<T> list, const std::string& key) {
        std::erase_if(GetSaveFile().*list, [&](const auto& item) { return item.Key == key; });
        Save();
    }
};

}  // namespace com::tarvok::nbaddiction::utils
