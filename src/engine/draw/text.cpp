/*
 * Lays out a text in its object's box and draws it letter by letter. A new text or style resets
 * the layout; `layout` works it out when next asked, and again when the box's size has changed.
 * `bounds`, `late_update` and both drawing passes go through it, so they agree on size and lines.
 * Poses and the revealed count change what is drawn, not the layout.
 */
#include "engine/draw/text.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

/// From the top of a line to its baseline, in font sizes.
constexpr float ascent = 0.88F;
constexpr float shrink_step = 0.5F;

float limit(float side) {
    return side > 0 ? side : std::numeric_limits<float>::infinity();
}

/// Which share of the spare room lies to the left of a line, and above the text.
Vec2 spare_share(Align align) {
    switch (align) {
        case Align::centre: break;
        case Align::left: return {0, 0.5F};
        case Align::right: return {1, 0.5F};
        case Align::top_left: return {0, 0};
        case Align::top: return {0.5F, 0};
    }
    return {0.5F, 0.5F};
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) {
    set_style(style);
    set_text(std::move(text));
}

void Text::set_style(const TextStyle& style) {
    _style = style;
    color = style.color;
    // The default box of -1 by -1 stands for no layout, so the next `layout` call starts afresh
    // from the style's size.
    _layout = {};
}

void Text::set_text(std::string text) {
    assign(std::move(text), false);
}

void Text::set_foreign_text(std::string text) {
    assign(std::move(text), true);
}

void Text::assign(std::string text, bool foreign) {
    _foreign = foreign;
    if (text != _text) {
        _text = std::move(text);
        std::vector<char32_t> missing;
        _characters =
            foreign ? read_characters(_text, nullptr, Markup::shown) : read_characters(_text, &missing);
        _layout = {};
        for (const char32_t point : missing) {
            fault(fmt::format("missing glyph U+{:04X} in {}", static_cast<uint32_t>(point), object().path()));
        }
    }
    // Done for an unchanged text too, so setting the same text again ends a partial reveal and
    // puts its letters at rest.
    _revealed = letter_count();
    std::ranges::fill(_letters, Letter{});
}

Text::Letter& Text::letter(int index) {
    // Never shrinks: a tween may still hold the index of a letter of the text before.
    if (index >= std::ssize(_letters)) _letters.resize(std::max(index + 1, letter_count()));
    return _letters.at(index);
}

std::string Text::shown_text() const {
    std::u32string points;
    for (int i = 0; i < std::min(_revealed, letter_count()); ++i) points += _characters[i].point;
    return utf8::encode(points);
}

Vec2 Text::measure(std::string_view text, float size, float width, Markup markup) {
    auto characters = read_characters(text, nullptr, markup);
    // Lines are broken in font sizes: at size 20, a width of 100 is 5 of them, and the result is
    // scaled back.
    return break_lines(characters, limit(width) / size).size() * size;
}

const Text::Layout& Text::layout() const {
    constexpr float tolerance = 0.01F;
    const Vec2 box = object().size;
    if (_layout.box == box) return _layout;
    _layout = {box, _style.size, {}};
    _checked = false;
    for (;;) {
        _layout.lines = break_lines(_characters, limit(box.x) / _layout.size);
        const Vec2 needed = _layout.lines.size() * _layout.size;
        _layout.fits = needed.x <= limit(box.x) + tolerance && needed.y <= limit(box.y) + tolerance;
        const bool may_shrink = _layout.size - shrink_step >= _style.least_size;
        // A text that fits but had to break a word shrinks too. From 12 down to 9, up to seven
        // sizes are tried, and the last is kept even if it does not fit.
        if ((_layout.fits && !_layout.lines.broke_a_word) || !may_shrink) return _layout;
        _layout.size -= shrink_step;
    }
}

void Text::late_update() {
    const bool fits = layout().fits;
    // `layout` clears `_checked` when it starts afresh, so it has to be called before this line. A
    // misfit is then reported once for each layout, not on every frame.
    if (std::exchange(_checked, true) || fits || _foreign) return;
    fault(fmt::format("the text \"{}\" does not fit {}", _text, object().path()));
}

Rect Text::bounds(const View& /*view*/) const {
    const Vec2 box = object().size;
    const Vec2 block = layout().lines.size() * layout().size;
    // The spare room may be negative: a side of 0 with a centred block of 60 gives -30, which
    // spreads the text evenly about the object's middle.
    const Vec2 inset = (box - block) * spare_share(_style.align);
    const Vec2 corner{inset.x - box.x / 2, box.y / 2 - inset.y - block.y};
    return {corner, corner + block};
}

void Text::draw(Painter& painter, const View& view) const {
    // All outlines go first, so that none covers a neighbouring letter.
    if (_style.outline > 0) draw_letters(painter, view, true);
    draw_letters(painter, view, false);
}

void Text::draw_letters(Painter& painter, const View& view, bool outlines) const {
    const Rect block = bounds(view);
    const float size = layout().size;
    const Vec2 zoom{view.to_screen.x_axis.length(), view.to_screen.y_axis.length()};
    const float sharp_zoom = std::max(zoom.x, zoom.y);
    // The glyph is sized for the larger zoom and squashed on the other axis: size 12 at a zoom of
    // 2 by 3 asks for 36 pixels, with x squashed to 2/3.
    Glyph glyph{0, current_script(), static_cast<int>(std::lround(size * sharp_zoom)), 0};
    if (glyph.pixels < 1) return;
    if (outlines) glyph.outline = std::max(1, static_cast<int>(std::lround(_style.outline * sharp_zoom)));

    for (int i = 0; i < std::min(_revealed, letter_count()); ++i) {
        const Character& character = _characters[i];
        if (character.point <= U' ') continue;
        const Letter pose = i < std::ssize(_letters) ? _letters[i] : Letter{};
        const float indent =
            (block.size().x - layout().lines.widths[character.line] * size) * spare_share(_style.align).x;
        const Vec2 middle{block.min.x + indent + (character.x + character.advance / 2) * size,
                          block.max.y - (static_cast<float>(character.line) * line_pitch + 0.5F) * size};
        // Goes from the letter's middle to its start on the baseline, half an advance left and
        // 0.38 font sizes down. Both are scaled by the pose, so a letter grows about its middle.
        const Vec2 pen =
            middle + pose.offset - Vec2{character.advance / 2, ascent - 0.5F} * pose.scale * size;
        const Color ink =
            outlines ? _style.outline_color : pose.color.value_or(character.color.value_or(color));
        glyph.point = character.point;
        painter.glyph(glyph, view.to_screen(pen), zoom * pose.scale / sharp_zoom,
                      ink.with_alpha(color.a * pose.alpha) * view.tint);
    }
}

}  // namespace engine
