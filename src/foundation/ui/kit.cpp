/*
 * Assembles screens from small builders, each of which adds objects and components to a parent and
 * hands back a part the caller can go on with. The larger pieces are made of the smaller:
 * button(), panel() and pill() call image() and the text helpers, while list() and
 * scrolling_text() share scroll_bar(). An object from image() or sprite() is first named after its
 * picture, so a builder that wraps image() and takes a name sets it afterwards. A scene calls
 * screen() before it places canvas pieces, since that makes the canvas.
 */
#include "foundation/ui/kit.h"

#include <array>

#include "engine/draw/camera.h"
#include "foundation/language/localized.h"
#include "foundation/ui/camera_fitters.h"
#include "foundation/ui/message_window.h"

namespace foundation::kit {
namespace {

using engine::Align;
using engine::Color;
using engine::Image;
using engine::Object;
using engine::Text;
using engine::TextStyle;
using engine::Vec2;

constexpr Color dimming{0.1F, 0.12F, 0.22F, 0.6F};
// In the order of Tone, whose value is the index in button(). A new tone needs its face at the
// same place, or at() throws.
constexpr std::array button_faces{"Button_Red", "Button_Blue", "Button_Green", "Button_Gold", "Button_Light"};

std::string last_name(std::string_view path) {
    // Without a slash rfind() gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

engine::Sprite load(std::string_view path) {
    if (path.empty()) return nullptr;
    return path.find('/') == std::string_view::npos ? picture(path) : engine::sprite(path);
}

Text& text_or_label(Object& parent, const std::string& key, Vec2 place, Vec2 size, const TextStyle& style) {
    // The object is called "Text" when code fills it, and otherwise carries the key as its name.
    return key.empty() ? text(parent, "Text", place, size, style) : label(parent, key, place, size, style);
}

}  // namespace

TextStyle dark(float size, Align align) {
    return {.size = size, .color = ink, .align = align};
}

TextStyle light(float size, Align align) {
    return {.size = size, .color = engine::white, .align = align};
}

TextStyle outlined(float size, Color color) {
    // A size of 22 gets an outline of 2; from 11 downwards it stays at 1.
    return {.size = size, .color = color, .outline = std::max(1.0F, size / 11), .outline_color = ink};
}

engine::Sprite picture(std::string_view name) {
    return engine::sprite("Sprite/UI", name);
}

Object& screen(Object& root) {
    Object& camera = root.add_child("Main Camera");
    // The camera goes on first, because CameraBase2D looks it up on the same object in created().
    camera.add<engine::Camera>();
    camera.add<CameraBase2D>();

    Object& canvas = engine::add_canvas(root, "Canvas");
    canvas.tag = "Canvas";

    Object& messages = root.add_child(Message_Manager::tag);
    messages.tag = Message_Manager::tag;
    messages.add<Message_Manager>(
        {.my_Canvas = canvas, .masage_haikei = picture("Window"), .btn_haikei = picture("Button_Light")});
    return canvas;
}

engine::SpriteRenderer& sprite(Object& parent, std::string_view path, Vec2 place, std::optional<int> order) {
    Object& object = parent.add_child(path.empty() ? "Sprite" : last_name(path), place);
    object.order = order;
    return object.add<engine::SpriteRenderer>(load(path));
}

Image& image(Object& parent, std::string_view path, Vec2 place, Vec2 size) {
    return parent.add_child(path.empty() ? "Image" : last_name(path), place, size).add<Image>(load(path));
}

Text& text(Object& parent, std::string name, Vec2 place, Vec2 size, const TextStyle& style) {
    return parent.add_child(std::move(name), place, size).add<Text>("", style);
}

Text& label(Object& parent, const std::string& key, Vec2 place, Vec2 size, const TextStyle& style) {
    Text& made = text(parent, key, place, size, style);
    made.object().add<LocalizedText>(key);
    return made;
}

ButtonParts button(Object& parent, std::string name, Vec2 place, Vec2 size, ButtonStyle style) {
    constexpr float lip = 2;
    Object& object = parent.add_child(std::move(name), place, size);
    Image& face = object.add<Image>(picture(button_faces.at(static_cast<size_t>(style.tone))));
    // In a 164 x 48 button with text of 20 the icon is min(36, 34) = 34. Its centre at -57 puts
    // its left side 8 in from the edge, and the caption, 114 wide and moved 19 right, starts 2
    // after it. A result of zero or less, as in a button no more than 12 high, counts as no icon.
    const float icon = style.icon.empty() ? 0 : std::min(size.y - 12, style.text_size * 1.7F);
    if (icon > 0) image(object, style.icon, {8 + (icon - size.x) / 2, lip}, {icon, icon});
    const bool pale = style.tone == Tone::gold || style.tone == Tone::light;
    Text& caption = text_or_label(object, style.key, {icon > 0 ? icon / 2 + 2 : 0, lip},
                                  size - Vec2{icon > 0 ? icon + 16 : 10, 7},
                                  pale ? dark(style.text_size) : light(style.text_size));
    return {object, object.add<engine::Button>(std::move(style.action)), face, caption};
}

Object& icon_button(Object& parent, std::string name, std::string_view path, Vec2 place, Action action,
                    Vec2 size) {
    Object& object = image(parent, path, place, size).object();
    object.name = std::move(name);
    object.add<engine::Button>(std::move(action));
    return object;
}

Object& blocker(Object& parent, bool dimmed) {
    // Larger than the screen, so that it still covers it when its parent is moved or pops.
    Object& object = parent.add_child("Blocker", {}, engine::canvas_size * 3);
    object.add<engine::Blocker>();
    if (dimmed) object.add<engine::Fill>(dimming);
    return object;
}

PanelParts panel(Object& parent, std::string name, PanelStyle style) {
    Object& root = parent.add_child(std::move(name));
    // The blocker goes in before the body so that it lies beneath the panel's own buttons; added
    // later it would cover them.
    blocker(root);
    Object& body = image(root, "Panel", style.place, style.size).object();
    const Vec2 corner = style.size / 2;
    // The default width of 272 gives the full 160; a panel 200 wide gets 130, which leaves 35 free
    // on each side.
    const float width = std::min(160.0F, style.size.x - 70);
    Object& curtain = image(body, "Curtain", {0, corner.y - 5}, {width, 34}).object();
    Text& title = text_or_label(curtain, style.title_key, {0, 3}, {width - 16, 22}, light(15));
    if (style.on_close)
        icon_button(body, "Btn_Exit", "Close", corner - Vec2{10, 6}, std::move(style.on_close));
    return {root, body, title};
}

Text& pill(Object& parent, std::string name, std::string_view icon, Vec2 place, float width) {
    Object& object = image(parent, "Pill", place, {width, 22}).object();
    object.name = std::move(name);
    // At a width of 80 the icon spans -36.5 to -19.5 and the text box -18 to 34, so the two do not
    // overlap.
    image(object, icon, {12 - width / 2, 0}, {17, 17});
    return text(object, "Text", {8, 0}, {width - 28, 16}, dark(13));
}

Object& badge(Object& parent, Vec2 place) {
    Object& object = image(parent, "Badge", place, {30, 14}).object();
    label(object, "New", {}, {26, 12}, light(9));
    return object;
}

Slider_Bar& bar(Object& parent, std::string name, Vec2 place, Vec2 size, Color color) {
    Object& object = image(parent, "Bar_Back", place, size).object();
    object.name = std::move(name);
    Image& fill = image(object, "Bar_Fill", {}, size);
    fill.color = color;
    // The fill starts at the full size of the bar. A square bar counts as horizontal.
    object.add<engine::Slider>(fill.object(),
                               size.y > size.x ? engine::Axis::vertical : engine::Axis::horizontal);
    return object.add<Slider_Bar>();
}

Star_Gloop& stars(Object& parent, Vec2 place, float star_size, int count) {
    Object& row = parent.add_child("Stars", place);
    Star_Gloop::Wiring wiring{{}, picture("Star_On"), picture("Star_Off")};
    for (int i = 0; i < count; ++i) {
        // Centres the row: five stars of 14 stand at -28, -14, 0, 14 and 28. Halving as a float
        // keeps an even count centred too, with four at -21, -7, 7 and 21.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * star_size;
        wiring.star.emplace_back(image(row, "Star_Off", {x, 0}, {star_size, star_size}))->object().name =
            "Star";
    }
    return row.add<Star_Gloop>(std::move(wiring));
}

Page_Gloop::Grid list(Object& parent, Vec2 place, Vec2 size, Vec2 cell_size,
                      std::function<void(Object&)> build_cell) {
    auto& view = parent.add_child("ScrollView", place, size).add<engine::ScrollView>();
    // The bar is a child of the parent, not of the view, so its place is worked out from the
    // view's: 4 beyond the right side.
    return {view, scroll_bar(parent, view, place + Vec2{size.x / 2 + 4, 0}), cell_size,
            std::move(build_cell)};
}

Object& scroll_bar(Object& parent, engine::ScrollView& view, Vec2 place) {
    const auto along = [&](float thickness) {
        return view.axis() == engine::Axis::vertical ? Vec2{thickness, view.view_length()}
                                                     : Vec2{view.view_length(), thickness};
    };
    // The object is 10 thick, while the track and thumb drawn in it are 5. The lengths are read
    // from the view here, so its size and axis must be settled before this call.
    Object& object = parent.add_child("Scrollbar", place, along(10));
    image(object, "Scroll_Back", {}, along(5));
    object.add<engine::ScrollBar>(view, image(object, "Scroll_Thumb", {}, along(5)).object());
    return object;
}

ScrollingText& scrolling_text(Object& parent, Vec2 place, Vec2 size, TextStyle style) {
    auto& view = parent.add_child("ScrollView", place, size).add<engine::ScrollView>();
    Object& bar = scroll_bar(parent, view, place + Vec2{size.x / 2 + 4, 0});
    style.align = Align::top_left;
    // With the least size equal to the size, a long text keeps its letters large and scrolls
    // instead of shrinking to fit.
    style.least_size = style.size;
    return view.object().add<ScrollingText>(bar, style);
}

Object& spinner(Object& parent, Vec2 place) {
    Object& object = image(parent, "Spinner", place).object();
    // Real time keeps it turning while the game's own clock is stopped.
    engine::tween::rotate(object, -360, 1).loops(engine::forever).real_time();
    return object;
}

engine::Particles& confetti(Object& parent, Vec2 place) {
    // The pieces fly up within 45 degrees of the vertical until gravity turns them: one sent
    // straight up at 260 against a pull of 260 peaks after 1 s, 130 units higher.
    return parent.add_child("Confetti", place)
        .add<engine::Particles>(engine::Particles::Recipe{
            .sprite = picture("Confetti"),
            .colors = {red, gold, green, Color::hex(0x58a8d8), Color::hex(0xf98b52), engine::white},
            .burst = 70,
            .area = {60, 10},
            .seconds = {1.4F, 2.2F},
            .speed = {90, 260},
            .direction = {45, 135},
            .spin = {-500, 500},
            .gravity = {0, -260},
        });
}

engine::Particles& sparkles(Object& parent, Vec2 place) {
    // Gold is listed twice, so it fills two of the four colour entries. Gravity and direction are
    // not given and keep the recipe's defaults.
    return parent.add_child("Sparkles", place)
        .add<engine::Particles>(engine::Particles::Recipe{
            .sprite = picture("Sparkle"),
            .colors = {gold, gold, engine::white, Color::hex(0xf98b52)},
            .burst = 24,
            .area = {30, 30},
            .seconds = {0.6F, 1.1F},
            .speed = {30, 90},
            .spin = {-120, 120},
        });
}

}  // namespace foundation::kit
