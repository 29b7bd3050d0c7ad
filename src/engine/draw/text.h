#pragma once

#include <string>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/text_layout.h"

namespace engine {

enum class Align { centre, left, right, top_left, top };

struct TextStyle {
    float size = 12;
    Color color = Color::hex(0x3b2a24);
    Align align = Align::centre;  ///< `left` and `right` are in the middle of the box's height.
    float outline = 0;            ///< Its width, in canvas units.
    Color outline_color = Color::hex(0x3b2a24);
    float least_size = 9;  ///< A text too long for its box shrinks down to this; beyond that it is a fault.
};

/// A text in the object's box, wrapped and never clipped. A side of the box that is 0 sets no limit.
class Text : public Graphic {
public:
    /// What per-letter animation may change.
    struct Letter {
        Vec2 offset;
        Vec2 scale{1, 1};
        float alpha = 1;
        std::optional<Color> color{};
    };

    explicit Text(std::string text = "", const TextStyle& style = {});

    const std::string& text() const { return _text; }
    /// Shows all of it, with every letter at rest.
    void set_text(std::string text);
    /// For what a player typed or a server sent: shown as the characters it is, markup and all, and a
    /// character that the font lacks is no fault of ours.
    void set_foreign_text(std::string text);

    const TextStyle& style() const { return _style; }
    void set_style(const TextStyle& style);

    /// Code points, markup aside.
    int letter_count() const { return static_cast<int>(_characters.size()); }
    Letter& letter(int index);
    void reveal(int letters) { _revealed = letters; }
    /// The letters revealed so far, without markup.
    std::string shown_text() const;

    /// The room that a text needs at a font size, when wrapped at `width` (0 for no wrapping).
    static Vec2 measure(std::string_view text, float size, float width = 0, Markup markup = Markup::read);

    void draw(Painter& painter, const View& view) const override;
    Rect bounds(const View& view) const override;

private:
    struct Layout {
        Vec2 box{-1, -1};
        float size = 0;
        Lines lines;
        bool fits = true;
    };

    void assign(std::string text, bool foreign);
    void late_update() override;
    const Layout& layout() const;
    void draw_letters(Painter& painter, const View& view, bool outlines) const;

    std::string _text;
    TextStyle _style;
    std::vector<Letter> _letters;
    int _revealed = 0;
    bool _foreign = false;
    mutable std::vector<Character> _characters;
    mutable Layout _layout;
    mutable bool _checked = false;
};

}  // namespace engine
