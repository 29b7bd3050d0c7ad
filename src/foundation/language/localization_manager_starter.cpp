/*
 * Puts the language code into the save record at `start`; `Language_Set` then has the table for
 * the recorded code loaded. Called before `start`, it would load the language the record held
 * until then.
 */
#include "foundation/language/localization_manager_starter.h"

#include "engine/core/log.h"
#include "foundation/language/language.h"
#include "foundation/language/localization_manager.h"
#include "foundation/save/save_data.h"

namespace foundation {

void LocalizationManagerStarter::start() {
    SaveData::Instance().My_Language = _forced_language.value_or(system_chinese());
}

void LocalizationManagerStarter::Language_Set() {
    engine::log::info("言語の選択設定" + std::to_string(SaveData::Instance().My_Language));
    LocalizationManager::instance()->load_current_language();
    _chk = LocalizationManager::instance()->GetIsReady();
}

}  // namespace foundation
