#pragma once

#include <optional>

#include "engine/core/object.h"

namespace foundation {

/// Chooses the language at every start, and has its table loaded.
class LocalizationManagerStarter : public engine::Component {
public:
    static constexpr const char* tag = "LocalizationManagerStarter";

    /// The game always starts in Chinese; a developer's tool may ask for another language.
    explicit LocalizationManagerStarter(std::optional<int> forced_language)
        : _forced_language(forced_language) {}

    void Language_Set();
    bool Get_Chk() const { return _chk; }

private:
    void start() override;

    std::optional<int> _forced_language;
    bool _chk = false;
};

}  // namespace foundation
