#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace foundation {

/// Holds the current language's texts.
class LocalizationManager : public engine::Component {
public:
    static engine::Ref<LocalizationManager>& instance();

    /// A table that is missing or broken is reported, and what could be read of it is used.
    void LoadLocalizedText(const std::string& fileName);
    /// The table and the script of the save record's language.
    void load_current_language();
    bool GetIsReady() const { return isReady; }

    /// A missing key is a fault. Asked before the boot has loaded a table, it loads one.
    const std::string& GetLocalizedValue(std::string_view key);

private:
    void created() override;

    std::map<std::string, std::string, std::less<>> localizedText;
    bool isReady = false;
};

}  // namespace foundation
