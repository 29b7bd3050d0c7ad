#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/draw/particles.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/lists/page_gloop.h"
#include "foundation/lists/star_gloop.h"
#include "foundation/ui/scrolling_text.h"
#include "foundation/ui/slider_bar.h"

/// The pieces that every screen is built from. Each adds a child to `parent`; places are the centre, and
/// sizes are canvas units.
namespace foundation::kit {

using Action = std::function<void()>;

inline constexpr auto ink = engine::Color::hex(0x3b2a24);
inline constexpr auto soft_ink = engine::Color::hex(0x8a6a4f);
inline constexpr auto paper = engine::Color::hex(0xfff6e0);
inline constexpr auto indigo = engine::Color::hex(0x35508f);
inline constexpr auto red = engine::Color::hex(0xdc4049);
inline constexpr auto gold = engine::Color::hex(0xffcb3d);
inline constexpr auto green = engine::Color::hex(0x6cc058);
/// The tint of what cannot be had yet.
inline constexpr auto greyed = engine::Color::bytes(125, 125, 125);

/// Dark text for paper, white for indigo, and white with an outline for anything else.
engine::TextStyle dark(float size, engine::Align align = engine::Align::centre);
engine::TextStyle light(float size, engine::Align align = engine::Align::centre);
engine::TextStyle outlined(float size, engine::Color color = engine::white);

/// A picture of the kit's own sheet: "Panel", "Coin", "Icon_Sushi".
engine::Sprite picture(std::string_view name);

/// What every scene has: its camera, its message windows, and the canvas tagged "Canvas", which is the
/// answer.
engine::Object& screen(engine::Object& root);

/// A world sprite, named after its picture; `place` is in world units.
engine::SpriteRenderer& sprite(engine::Object& parent, std::string_view path, engine::Vec2 place = {},
                               std::optional<int> order = {});

/// `path` is a whole path, a name in the kit's sheet, or empty for an image that is filled later. Without a
/// size the image has its native one.
engine::Image& image(engine::Object& parent, std::string_view path, engine::Vec2 place = {},
                     engine::Vec2 size = {});

/// A text that code fills, and one that shows a key.
engine::Text& text(engine::Object& parent, std::string name, engine::Vec2 place, engine::Vec2 size,
                   const engine::TextStyle& style);
engine::Text& label(engine::Object& parent, const std::string& key, engine::Vec2 place, engine::Vec2 size,
                    const engine::TextStyle& style);

enum class Tone { red, blue, green, gold, light };

struct ButtonStyle {
    std::string key;  ///< Empty when code fills the label.
    Tone tone = Tone::red;
    float text_size = 14;
    std::string icon;  ///< Of the kit's sheet; it stands left of the label.
    Action action;
};
struct ButtonParts {
    engine::Object& object;
    engine::Button& button;
    engine::Image& face;
    engine::Text& label;
};
ButtonParts button(engine::Object& parent, std::string name, engine::Vec2 place, engine::Vec2 size,
                   ButtonStyle style);

/// A picture that is a button.
engine::Object& icon_button(engine::Object& parent, std::string name, std::string_view path,
                            engine::Vec2 place, Action action, engine::Vec2 size = {30, 30});

/// Keeps the pointer from all that lies beneath, and dims it unless told not to.
engine::Object& blocker(engine::Object& parent, bool dimmed = true);

struct PanelStyle {
    std::string title_key;  ///< Empty when code fills the title.
    /// Full size leaves the home screen's money above it and its banner below it.
    engine::Vec2 size{272, 416};
    engine::Vec2 place{0, -4};
    Action on_close;  ///< With one, the panel has a close button "Btn_Exit".
};
struct PanelParts {
    engine::Object& root;  ///< Show and hide this: it holds the blocker too.
    engine::Object& body;  ///< Fill this. The paper begins 8 in from its edge, and 24 below its top.
    engine::Text& title;
};
/// Paper in a wooden frame under a curtain, over a dimming blocker.
PanelParts panel(engine::Object& parent, std::string name, PanelStyle style);

/// A capsule with an icon at its left, such as the money; the answer is its text.
engine::Text& pill(engine::Object& parent, std::string name, std::string_view icon, engine::Vec2 place,
                   float width);

/// The red "new" badge.
engine::Object& badge(engine::Object& parent, engine::Vec2 place);

/// Upright when it is taller than wide. Its fill is the child "Bar_Fill".
Slider_Bar& bar(engine::Object& parent, std::string name, engine::Vec2 place, engine::Vec2 size,
                engine::Color color);

Star_Gloop& stars(engine::Object& parent, engine::Vec2 place, float star_size = 14, int count = 5);

/// A list's view, with its bar just right of it: what a `Page_Gloop` is constructed from.
Page_Gloop::Grid list(engine::Object& parent, engine::Vec2 place, engine::Vec2 size, engine::Vec2 cell_size,
                      std::function<void(engine::Object& cell)> build_cell);
/// A bar for a scroll view; it lies along the view's axis.
engine::Object& scroll_bar(engine::Object& parent, engine::ScrollView& view, engine::Vec2 place);

/// A view for a long text, with its bar just right of it.
ScrollingText& scrolling_text(engine::Object& parent, engine::Vec2 place, engine::Vec2 size,
                              engine::TextStyle style);

engine::Object& spinner(engine::Object& parent, engine::Vec2 place);

// Celebrations, which wait for `play`.
engine::Particles& confetti(engine::Object& parent, engine::Vec2 place);
engine::Particles& sparkles(engine::Object& parent, engine::Vec2 place);

}  // namespace foundation::kit
