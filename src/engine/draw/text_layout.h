#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/painter.h"

namespace engine {

/// The distance from one line to the next, in font sizes.
inline constexpr float line_pitch = 1.3F;

/// One code point of a text, markup aside. Lengths are in font sizes.
struct Character {
    char32_t point = 0;
    std::optional<Color> color;  ///< From `<color=…>` markup.
    float advance = 0;
    float x = 0;
    int line = 0;
};

/// Whether a text's `<color=…>` markup is read, or shown as the characters it is. Only our own texts carry
/// markup: what a player types or a server sends is shown as it is.
enum class Markup { read, shown };

/// Reads the markup and measures each character. One that the font lacks is drawn as an empty box.
std::vector<Character> read_characters(std::string_view text, std::vector<char32_t>* missing = nullptr,
                                       Markup markup = Markup::read);

struct Lines {
    std::vector<float> widths;
    bool broke_a_word = false;

    Vec2 size() const;
};

/// Breaks lines between Chinese and Japanese characters and between words, and never before closing or after
/// opening punctuation. A word longer than a line is broken where it must be.
Lines break_lines(std::vector<Character>& characters, float width);

/// Chooses the font's regional forms for all texts set from now on.
void set_script(Script script);
Script current_script();

}  // namespace engine
