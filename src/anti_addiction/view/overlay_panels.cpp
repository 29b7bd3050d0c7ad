#include "anti_addiction/view/overlay_panels.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/draw/layers.h"
#include "engine/draw/text.h"
#include "engine/services/device.h"
#include "engine/ui/input.h"

namespace com::tarvok::nbaddiction::view {
namespace {

using engine::Align;
using engine::Axis;
using engine::Color;
using engine::Object;
using engine::TextStyle;
using engine::Vec2;

constexpr int canvas_order = 800;
constexpr float panel_width = 264;
constexpr float row_width = 224;
constexpr Color shade = Color::hex(0x141c33);
constexpr Color faint_ink = Color::hex(0x7d6655);
constexpr Color link_ink = Color::hex(0x3558a0);

/// Moves its object to the first of its places where it covers no text and no control of what lies beneath
/// it, and leaves it where it is when none is clear. Panels come and go under the screen's corners. What is
/// on its way counts once it stands still, so that the credits roll past beneath and a panel counts as it
/// settles; a tap anywhere on the screen is no control that a picture could cover, for the tap goes through.
class ClearPlace : public engine::Component {
public:
    explicit ClearPlace(std::vector<Vec2> places) : _places(std::move(places)) {}

private:
    void late_update() override {
        const std::vector<engine::Layer> layers = engine::layers();
        const auto own = std::ranges::find(layers, &object(), &engine::Layer::object);
        if (own == layers.end()) return;
        const engine::Rect here = own->view.to_screen.bounds(engine::Rect::around({}, object().size));
        const float pixels = here.size().x / object().size.x;
        const std::vector<engine::Rect> taken = taken_beneath(layers, own);
        for (const Vec2 place : _places) {
            const Vec2 shift = Vec2{place.x - object().position.x, object().position.y - place.y} * pixels;
            const engine::Rect there{here.min + shift, here.max + shift};
            const auto covers = [&](const engine::Rect& area) { return !area.intersection(there).empty(); };
            if (std::ranges::none_of(taken, covers)) {
                object().position = place;
                return;
            }
        }
    }

    /// In pixels: the texts that are drawn and the controls that the pointer reaches, of the layers before
    /// `own` that stand where they stood in the last frame.
    std::vector<engine::Rect> taken_beneath(const std::vector<engine::Layer>& layers,
                                            std::vector<engine::Layer>::const_iterator own) {
        std::vector<engine::Rect> taken;
        std::unordered_map<const Object*, Vec2> places;
        for (auto layer = layers.begin(); layer != own; ++layer) {
            const Vec2 origin = layer->view.to_screen.origin;
            places.emplace(layer->object, origin);
            const auto before = _last_places.find(layer->object);
            if (before == _last_places.end() || before->second != origin) continue;
            for (const auto& component : layer->object->components()) {
                if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
                    if (text->color.a * layer->view.tint.a > 0)
                        taken.push_back(layer->view.to_screen.bounds(text->bounds(layer->view)));
                } else if (const auto* target = dynamic_cast<const engine::PointerTarget*>(component.get());
                           target != nullptr && target->is_control()) {
                    const engine::Rect area =
                        layer->view.to_screen.bounds(engine::Rect::around({}, layer->object->size));
                    const bool everywhere =
                        area.size().x >= engine::screen_size().x && area.size().y >= engine::screen_size().y;
                    if (!everywhere && engine::target_at(layers, area.centre()).get() == target)
                        taken.push_back(area);
                }
            }
        }
        _last_places = std::move(places);
        return taken;
    }

    std::vector<Vec2> _places;
    std::unordered_map<const Object*, Vec2> _last_places;
};

/// Keeps its object on the top edge of another, whose height follows its contents.
class OnTopEdge : public engine::Component {
public:
    explicit OnTopEdge(Object& panel) : _panel(panel) {}

private:
    void late_update() override { object().position.y = _panel->size.y / 2; }

    engine::Ref<Object> _panel;
};

/// Keeps the top edge of its object at one height, however high its contents make it.
class HangsFrom : public engine::Component {
public:
    explicit HangsFrom(float top) : _top(top) {}

private:
    void late_update() override { object().position.y = _top - object().size.y / 2; }

    float _top;
};

Object& add_picture(Object& parent, std::string name, const std::string& sprite, Vec2 size,
                    Vec2 position = {}) {
    Object& picture = parent.add_child(std::move(name), position, size);
    picture.add<engine::Image>("Sprite/UI/" + sprite);
    return picture;
}

engine::Text& add_text(Object& parent, std::string name, std::string text, const TextStyle& style, Vec2 size,
                       Vec2 position = {}) {
    return parent.add_child(std::move(name), position, size).add<engine::Text>(std::move(text), style);
}

Paragraph& add_paragraph(Object& parent, std::string name, const TextStyle& style, float most_height) {
    return parent.add_child(std::move(name), {}, {row_width, 0}).add<Paragraph>(style, most_height);
}

UIMarker& add_button(Object& parent, std::string name, const std::string& sprite, std::string label) {
    Object& button = add_picture(parent, std::move(name), sprite, {108, 34});
    return button.add<UIMarker>(
        add_text(button, "Label", std::move(label), {13, engine::white}, {96, 20}, {0, 2}));
}

Object& add_button_row(Object& parent) {
    return parent.add_child("Buttons", {}, {row_width, 34}).add<Stack>(Axis::horizontal, 8).object();
}

Object& add_shade(Object& parent, std::string name, float alpha) {
    return parent.add_child(std::move(name), {}, engine::canvas_size)
        .add<engine::Fill>(shade.with_alpha(alpha))
        .object();
}

/// An indigo window that grows around its rows.
Object& add_window(Object& parent, Vec2 position, float margin) {
    return add_picture(parent, "Window", "Window", {row_width + 24, 0}, position)
        .add<Stack>(Axis::vertical, 12, margin)
        .object();
}

/// Has a view keep every tap from what lies beneath, even while it fades. Answers with the part that fades.
engine::Group& make_modal(Object& root) {
    root.size = engine::canvas_size;
    root.add<engine::Blocker>();
    return root.add_child("View").add<engine::Group>();
}

/// A framed sheet of paper under a curtain, which grows around its rows.
struct Sheet {
    Object& rows;
    Object& head;
    engine::Text& title;
};

Sheet add_sheet(Object& parent, std::string title) {
    Object& rows = add_picture(parent, "Panel", "Panel", {panel_width, 0});
    rows.add<Stack>(Axis::vertical, 10, 20);
    rows.add_child("Under_Curtain");
    Object& head = parent.add_child("Head").add<OnTopEdge>(rows).object();
    Object& curtain = add_picture(head, "Curtain", "Curtain", {150, 34}, {0, -3});
    return {rows, head,
            add_text(curtain, "tv_title", std::move(title), {14, engine::white}, {124, 20}, {0, 2})};
}

Object& add_wait_layer(Object& parent, std::string name) {
    Object& layer = add_shade(parent, std::move(name), 0.55F);
    layer.add<engine::Blocker>();
    Object& window = add_picture(layer, "Window", "Window", {112, 84});
    Object& spinner = add_picture(window, "Spinner", "Spinner", {30, 30}, {0, 11});
    engine::tween::rotate(spinner, -360, 1).loops(engine::forever).real_time();
    add_text(window, "Label", "正在验证…", {12, engine::white}, {96, 18}, {0, -21});
    layer.hide();
    return layer;
}

engine::InputField& add_field(Object& rows, const std::string& name, std::string caption, std::string hint) {
    constexpr Vec2 line{158, 20};
    Object& row = rows.add_child("Row_" + name, {}, {row_width, 30});
    add_text(row, "Caption", std::move(caption), {.size = 11, .align = Align::left}, {48, 20}, {-88, 0});
    Object& field = add_picture(row, name, "Field", {174, 30}, {25, 0});
    auto& placeholder =
        add_text(field, "Placeholder", std::move(hint), {11, faint_ink.with_alpha(0.75F), Align::left}, line);
    auto& text = add_text(field, "Text", "", {.size = 12, .align = Align::left}, line);
    return field.add<engine::InputField>({.text = text, .placeholder = placeholder.object()});
}

Object& add_privacy_tip(Object& rows) {
    Object& tip = add_picture(rows, "ll_auth_tip", "Cell", {row_width, 36});
    add_picture(tip, "Lock", "Lock", {15, 18}, {-94, 0});
    add_text(tip, "tv_real_tip", "姓名和证件号仅用于防沉迷认证，\n不会保存在本机。",
             {10, faint_ink, Align::left}, {184, 28}, {12, 0});
    return tip;
}

engine::Button& add_switch_link(Object& rows) {
    Object& link = rows.add_child("ll_auth_switch", {}, {row_width, 28});
    const auto& label = add_text(link, "Label", "不是本人？更换实名信息", {11, link_ink}, {row_width, 18});
    const float width = engine::Text::measure(label.text(), label.style().size).x;
    link.add_child("Underline", {0, -8}, {width, 1}).add<engine::Fill>(link_ink);
    return link.add<engine::Button>();
}

PopCountTimeTipView& add_tip_banner(Object& canvas) {
    Object& banner = canvas.add_child("PopCountTimeTipView");
    Object& window = add_window(banner, {0, 160}, 9);
    window.add<engine::Button>(engine::call(engine::Ref<Object>(banner), &Object::hide));
    // The tap is the window's, wherever it falls.
    Paragraph& title = add_paragraph(window, "m_title", {11, engine::white, Align::left}, 64);
    title.object().add<engine::Group>().takes_pointer = false;
    banner.hide();
    return banner.add<PopCountTimeTipView>({.group = banner.add<engine::Group>(), .m_title = title});
}

}  // namespace

AAKRoot& build_overlay(Object& root) {
    root.add<engine::Canvas>(canvas_order);
    // Under the corner where the screens keep their counters and way out, clear of the banner at the foot;
    // when a panel's title lies there, between the home screen's corner buttons and its money.
    constexpr Vec2 under_the_corner{69, 210};
    Object& plate = add_picture(root, "CountDown", "Pill", {144, 16}, under_the_corner);
    plate.add<ClearPlace>(std::vector<Vec2>{under_the_corner, {-33, 241}});
    add_picture(plate, "Clock", "Icon_Clock", {12, 12}, {-59, 0});
    auto& label = add_text(plate, "m_LabelCountDown", "", {10}, {120, 16}, {6, 0});
    plate.hide();
    auto& banner = add_tip_banner(root);
    Object& shadow = add_shade(root, "Shadow", 0.65F);
    shadow.hide();
    Object& dialogs = root.add_child("Dialogs");
    Object& wait_layer = add_wait_layer(root, "ProgressWait");
    Object& alerts = root.add_child("Alerts");
    Object& toasts = root.add_child("Toasts");
    toasts.add<engine::Group>().takes_pointer = false;
    return root.add<AAKRoot>({.m_ShadowLayer = shadow,
                              .m_ProgressWaitLayer = wait_layer,
                              .m_LayerDialogView = dialogs,
                              .m_LayerAlertView = alerts,
                              .m_LayerToastView = toasts,
                              .m_PopCountTimeTipView = banner,
                              .countDownPlate = plate,
                              .m_LabelCountDown = label});
}

LimitTipDialog& build_notice(Object& root) {
    engine::Group& group = make_modal(root);
    const Sheet sheet = add_sheet(group.object(), "");
    auto& content = add_paragraph(sheet.rows, "tv_content", {.size = 12, .align = Align::left}, 270);
    Object& tip = add_privacy_tip(sheet.rows);
    auto& link = add_switch_link(sheet.rows);
    Object& buttons = add_button_row(sheet.rows);
    auto& quit = add_button(buttons, "bt_tip_quit", "Button_Blue", "");
    auto& confirm = add_button(buttons, "bt_tip_confirm", "Button_Red", "");
    return root.add<LimitTipDialog>({.group = group,
                                     .tv_title = sheet.title,
                                     .tv_content = content,
                                     .ll_auth_tip = tip,
                                     .bt_tip_confirm = confirm,
                                     .bt_tip_quit = quit,
                                     .ll_auth_switch = link});
}

RealNameDialog& build_form(Object& root) {
    engine::Group& group = make_modal(root);
    add_shade(group.object(), "Shade", 0.35F);
    const Sheet sheet = add_sheet(group.object(), "实名认证");
    auto& tip = add_paragraph(sheet.rows, "tv_tip", {.size = 11, .align = Align::left}, 120);
    auto& name = add_field(sheet.rows, "et_name", "姓名", "请输入真实姓名");
    auto& identity = add_field(sheet.rows, "et_identify", "身份证号", "请输入18位身份证号");
    add_privacy_tip(sheet.rows);
    auto& submit = add_button(sheet.rows, "bt_sumbit", "Button_Red", "提交认证");
    auto& back = add_picture(sheet.head, "bt_back", "Back", {28, 28}, {-124, -6}).add<engine::Button>();
    auto& close = add_picture(sheet.head, "bt_close", "Close", {28, 28}, {124, -6}).add<engine::Button>();
    return root.add<RealNameDialog>({.group = group,
                                     .tv_tip = tip,
                                     .et_name = name,
                                     .et_identify = identity,
                                     .bt_sumbit = submit,
                                     .bt_close = close,
                                     .bt_back = back,
                                     .m_waitLayer = add_wait_layer(root, "m_waitLayer")});
}

AlertDialog& build_alert(Object& root) {
    engine::Group& group = make_modal(root);
    add_shade(group.object(), "Shade", 0.55F);
    Object& window = add_window(group.object(), {}, 18);
    auto& title = add_text(window, "tv_title", "", {14, engine::white}, {row_width, 20});
    auto& message = add_paragraph(window, "tv_message", {12, engine::white}, 270);
    Object& buttons = add_button_row(window);
    auto& confirm = add_button(buttons, "bt_confirm", "Button_Red", "");
    auto& cancel = add_button(buttons, "bt_cancel", "Button_Green", "取消");
    return root.add<AlertDialog>({.group = group,
                                  .tv_title = title,
                                  .tv_message = message,
                                  .bt_confirm = confirm,
                                  .bt_cancel = cancel});
}

ToastView& build_toast(Object& root) {
    // Above the dialogs, whose fields the player may have to correct, and the story's words at the foot;
    // below the count-down. Longer texts grow downwards.
    Object& window = add_window(root, {}, 10);
    window.add<HangsFrom>(200);
    auto& text = add_paragraph(window, "tv_title", {11, engine::white}, 100);
    // Wider than a dialog, so that each of the kit's own messages is one line.
    window.size.x = 276;
    text.object().size.x = 256;
    return root.add<ToastView>({.group = root.add<engine::Group>(), .tv_title = text});
}

}  // namespace com::tarvok::nbaddiction::view
