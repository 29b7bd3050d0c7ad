#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace foundation {

/// The current language's text for a key, and for a numbered key: `localized("Sushi_", 3)`.
std::string localized(std::string_view key);
std::string localized(std::string_view prefix, int number);
/// A text that is a pattern, with "{}" where the value goes: `localized_with("Day", "6")` reads "Day 6" or
/// "第6天". Where a table's text has no slot, the value is left out rather than glued on.
std::string localized_with(std::string_view key, std::string_view value);

/// "12,345".
std::string thousands(int number);

/// Fills its object's text from a key, unless something else has filled it first.
class LocalizedText : public engine::Component {
public:
    explicit LocalizedText(std::string text_key) : key(std::move(text_key)) {}

private:
    // Not in `start`: whoever shows a caption may animate its letters in the same breath.
    void created() override;

    std::string key;
};

/// Every text can be coloured and animated letter by letter, so the rich kind is the same component.
using LocalizedText_Rich = LocalizedText;

/// Fills its object's image with the current language's picture of that name.
class LocalizedImage : public engine::Component {
public:
    explicit LocalizedImage(std::string image_key) : key(std::move(image_key)) {}

private:
    void start() override;

    std::string key;
};

}  // namespace foundation
