/*
 * Turns text into characters with advances, then breaks them into lines. `read_characters` takes
 * out the colour tags and asks the font for advances; `break_lines` has `line_end` find where each
 * line stops, and writes each character's line and x back into the same vector. Widths and
 * positions are in font sizes, so one reading serves any size.
 */
#include "engine/draw/text_layout.h"

#include <charconv>

#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/services/platform.h"

namespace engine {
namespace {

constexpr char32_t empty_box = U'□';
constexpr std::u32string_view never_begins =
    U"，。、．！？：；）」』】》〉”’…‥—～〜・ー％%,.!?:;)]}ぁぃぅぇぉっゃゅょァィゥェォッャュョ♪";
constexpr std::u32string_view never_ends = U"（「『【《〈“‘([{";

struct Typography {
    Script script = Script::simplified_chinese;
};

/// Korean is left out: it is written in words.
bool stands_alone(char32_t point) {
    return (point >= 0x2E80 && point <= 0x312F) || (point >= 0x3190 && point <= 0x9FFF) ||
           (point >= 0xF900 && point <= 0xFFEF) || point >= 0x20000;
}

bool closes(char32_t point) {
    return never_begins.find(point) != std::u32string_view::npos;
}

bool may_break(char32_t before, char32_t after) {
    // Spaces stay at the end of the line before. As this comes first, only the last of several
    // spaces allows a break after it.
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (closes(after)) return false;
    if (never_ends.find(before) != std::u32string_view::npos) return false;
    return before == U'-' || before == U'—' || before == U'…' || stands_alone(before) || stands_alone(after);
}

/// Takes `<color=#rrggbb>`, `<color=red>` or `</color>` off the front of the text, if it begins with one.
bool take_markup(std::u32string_view& text, std::optional<Color>& color) {
    constexpr std::u32string_view open = U"<color=";
    const size_t end = text.front() == U'<' ? text.find(U'>') : std::u32string_view::npos;
    if (end == std::u32string_view::npos) return false;
    if (text.starts_with(U"</color>")) {
        color.reset();
    } else if (text.starts_with(open)) {
        const std::string name = utf8::encode(text.substr(open.size(), end - open.size()));
        int rgb = 0xFF0000;
        if (name.size() == 7 && name.front() == '#') {
            // When no number can be read after the `#`, `from_chars` leaves the value alone and
            // the colour stays red.
            std::from_chars(name.data() + 1, name.data() + name.size(), rgb, 16);
        } else if (name != "red") {
            // The tag is not taken, so it is shown as ordinary characters.
            return false;
        }
        color = Color::hex(rgb);
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

/// Whether a line that began here would hold a paragraph's last character and nothing else but punctuation.
bool begins_orphan(const std::vector<Character>& characters, size_t at) {
    // Closing punctuation does not count as company: a last ideograph followed by a full stop is
    // still an orphan.
    const auto next = std::find_if(characters.begin() + static_cast<ptrdiff_t>(at) + 1, characters.end(),
                                   [](const Character& after) { return !closes(after.point); });
    return stands_alone(characters[at].point) && (next == characters.end() || next->point == U'\n');
}

/// Where the line that begins at `first` ends.
size_t line_end(const std::vector<Character>& characters, size_t first, float width, bool& broke_a_word) {
    constexpr float tolerance = 0.001F;
    // A shorter line has no character to spare for an orphan.
    constexpr size_t long_line = 6;
    size_t last_break = first;
    float x = 0;
    for (size_t i = first; i < characters.size(); ++i) {
        const char32_t point = characters[i].point;
        // The newline belongs to the line that it ends, so two in a row make an empty line.
        if (point == U'\n') return i + 1;
        if (i > first && may_break(characters[i - 1].point, point)) {
            const bool has_earlier_break = last_break >= first + long_line;
            // Eight ideographs of advance 1 at width 7 break after 6, not 7, so that two share the
            // last line. Seven at width 6 still leave one alone, since the earlier break is only 5
            // characters in.
            if (!has_earlier_break || !begins_orphan(characters, i)) last_break = i;
        }
        x += characters[i].advance;
        // A space may hang over the edge, since it shows nothing. The first character is taken
        // however wide it is: otherwise the line would end where it began, and `break_lines` would
        // never finish.
        if (x <= width + tolerance || point == U' ' || i == first) continue;
        if (last_break > first) return last_break;
        broke_a_word = true;
        return i;
    }
    return characters.size();
}

}  // namespace

void set_script(Script script) {
    // Set this before texts are read: characters keep the advances of the script that was current
    // when they were read.
    per_run<Typography>().script = script;
}

Script current_script() {
    return per_run<Typography>().script;
}

std::vector<Character> read_characters(std::string_view text, std::vector<char32_t>* missing, Markup markup) {
    Fonts& fonts = platform().fonts();
    const Script script = current_script();
    const std::u32string points = utf8::decode(text);
    std::vector<Character> characters;
    std::optional<Color> color;
    for (std::u32string_view rest = points; !rest.empty();) {
        if (markup == Markup::read && take_markup(rest, color)) continue;
        const char32_t point = rest.front();
        rest.remove_prefix(1);
        // Control characters, such as a newline, take no room, and the font is not asked for them,
        // so they are not reported as missing.
        const std::optional<float> advance = point < U' ' ? 0 : fonts.advance(point, script);
        if (!advance && missing != nullptr) missing->push_back(point);
        characters.push_back({advance ? point : empty_box, color, advance.value_or(1)});
    }
    return characters;
}

Lines break_lines(std::vector<Character>& characters, float width) {
    Lines lines;
    for (size_t first = 0; first < characters.size();) {
        const size_t end = line_end(characters, first, width, lines.broke_a_word);
        float x = 0;
        // The width up to the last visible character, so that spaces at a line's end neither widen
        // the block nor shift a centred line.
        float inked = 0;
        for (; first < end; ++first) {
            Character& character = characters[first];
            character.x = x;
            character.line = static_cast<int>(lines.widths.size());
            x += character.advance;
            if (character.point > U' ') inked = x;
        }
        lines.widths.push_back(inked);
    }
    return lines;
}

Vec2 Lines::size() const {
    if (widths.empty()) return {};
    return {std::ranges::max(widths), static_cast<float>(widths.size() - 1) * line_pitch + 1};
}

}  // namespace engine
