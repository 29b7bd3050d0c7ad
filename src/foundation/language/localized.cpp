/*
 * Turns text keys into finished strings and fills texts and images with them. The string helpers
 * all end in `LocalizationManager`, so its instance must exist first; pictures instead take their
 * folder from the record's language code.
 */
#include "foundation/language/localized.h"

#include <fmt/format.h>

#include "engine/draw/text.h"
#include "foundation/language/language.h"
#include "foundation/language/localization_manager.h"
#include "foundation/save/save_data.h"

namespace foundation {

std::string localized(std::string_view key) {
    return LocalizationManager::instance()->GetLocalizedValue(key);
}

std::string localized(std::string_view prefix, int number) {
    return localized(fmt::format("{}{}", prefix, number));
}

std::string localized_with(std::string_view key, std::string_view value) {
    std::string text = localized(key);
    // Only the first slot is filled; a second "{}" would stay in the text.
    if (const size_t slot = text.find("{}"); slot != std::string::npos) text.replace(slot, 2, value);
    return text;
}

std::string thousands(int number) {
    // Widened before `abs`, as the lowest `int` has no positive counterpart: -2147483648 gives
    // "-2,147,483,648".
    return fmt::format("{}{}", number < 0 ? "-" : "", fmt::group_digits(std::abs(int64_t{number})));
}

void LocalizedText::created() {
    const auto text = object().get<engine::Text>();
    if (text->text().empty()) text->set_text(localized(key));
}

void LocalizedImage::start() {
    const Language current = language_of(SaveData::Instance().My_Language);
    object().get<engine::Image>()->sprite =
        engine::sprite(fmt::format("Language_Image/{}", current.image_folder), key);
}

}  // namespace foundation
