/*
 * Keeps one text table in memory, filled from a JSON resource chosen by the record's language
 * code, and answers look-ups from it. The single instance is held per run and outlives scene
 * loads. Loading also sets the script for drawing, so characters and table change together.
 */
#include "foundation/language/localization_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/draw/text_layout.h"
#include "engine/services/files.h"
#include "foundation/language/language.h"
#include "foundation/save/save_data.h"

namespace foundation {

engine::Ref<LocalizationManager>& LocalizationManager::instance() {
    return engine::per_run<engine::Ref<LocalizationManager>>();
}

void LocalizationManager::created() {
    // A later copy, made when its scene is loaded again, removes itself; the first stays with its
    // table.
    if (instance()) {
        object().destroy();
        return;
    }
    instance() = this;
    object().keep();
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    localizedText.clear();
    // A missing resource is read as empty text, which `parse` rejects by throwing, so it is
    // reported just as a broken one is.
    try {
        const auto table =
            nlohmann::json::parse(engine::read_resource("Language_Text/" + fileName + ".json").value_or(""));
        for (const auto& item : table.at("items")) localizedText.emplace(item.at("key"), item.at("value"));
    } catch (const std::exception& error) {
        engine::log::tell_user(
            fmt::format("The text table {} is missing or broken: {}", fileName, error.what()));
    }
    // Set after a failure too: the boot waits for this flag and would otherwise never go on.
    isReady = true;
}

void LocalizationManager::load_current_language() {
    const Language current = language_of(SaveData::Instance().My_Language);
    engine::set_script(current.script);
    LoadLocalizedText(fmt::format("localizedText_{}", current.name));
}

// The reference points into the table and ends with the next load, which clears it.
const std::string& LocalizationManager::GetLocalizedValue(std::string_view key) {
    static const std::string missingTextString = "Localized text not found";
    if (!isReady) load_current_language();
    const auto found = localizedText.find(key);
    if (found != localizedText.end()) return found->second;
    engine::fault(fmt::format("missing text key {}", key));
    return missingTextString;
}

}  // namespace foundation
