/*
 * Lays out the result, bonus and overtime panels from shared pieces: rows, a purse, buttons and an
 * emblem. Each builder reserves its component first, so that button actions can be bound to it,
 * and adds it last, once the objects for its wiring exist. Result and overtime are returned to the
 * caller, while the bonus panel is reached through the result's wiring. Showing and moving the
 * parts is left to the components.
 */
#include "stall/result/result_panels.h"

#include "foundation/ui/kit.h"
#include "stall/day/tyudan_manager.h"
#include "stall/result/bonus.h"

namespace stall {
namespace {

using namespace foundation;
using engine::Align;
using engine::call;
using engine::Object;
using engine::Text;
using engine::Vec2;

// Shared by the three panels. Buttons of 196 in the middle of it leave 24 on either side.
constexpr float panel_width = 244;
constexpr Vec2 button_size{196, 40};

// What callers need of a finished row: the object to show or hide, and the text that takes the
// number. Both are references to parts owned by the panel.
struct Row {
    Object& object;
    Text& amount;
};

// The cell picture is the row itself, and icon, heading and amount are its children, so hiding the
// row hides them too. The amount starts without a number; the component fills it in when its panel
// is shown.
Row add_row(Object& body, std::string name, float y, std::string_view icon, const std::string& heading) {
    Object& row = kit::image(body, "Cell", {0, y}, {212, 42}).object();
    row.name = std::move(name);
    kit::image(row, icon, {-85, 0}, {26, 26});
    kit::label(row, heading, {-31, 0}, {74, 32}, kit::dark(12, Align::left));
    return {row, kit::text(row, "Text", {52, 0}, {92, 28}, kit::dark(20, Align::right))};
}

// Heading and money pill are separate children of the body, not of a row, so the purse is there
// from the moment the panel opens.
Text& add_purse(Object& body, float y) {
    kit::label(body, "Result_Money", {-62, y}, {80, 18},
               {.size = 11, .color = kit::soft_ink, .align = Align::left});
    return kit::pill(body, "Money", "Coin", {46, y}, 120);
}

Object& add_button(Object& body, std::string name, float y, kit::ButtonStyle style) {
    return kit::button(body, std::move(name), {0, y}, button_size, std::move(style)).object;
}

// Used for doubling the sales and for overtime, which differ in height, text and action.
Object& add_video_button(Object& body, float y, std::string key, kit::Action action) {
    return add_button(body, "Btn_AD", y,
                      {.key = std::move(key),
                       .tone = kit::Tone::green,
                       .text_size = 13,
                       .icon = "Video",
                       .action = std::move(action)});
}

/// An icon in slowly turning rays.
void add_emblem(Object& parent, std::string_view icon, Vec2 place, float size) {
    // The rays are 1.7 times as wide as the icon: a size of 54 gives 91.8.
    engine::Image& rays = kit::image(parent, "Burst", place, Vec2{size, size} * 1.7F);
    rays.color = kit::gold;
    // A whole turn ends at the angle where it began, so the endless loop shows no jump.
    engine::tween::rotate(rays.object(), -360, 20).loops(engine::forever);
    kit::image(parent, icon, place, {size, size});
}

Bonus& build_bonus_panel(Object& canvas, Tyudan_Manager& interruption) {
    const auto panel = kit::panel(canvas, "Bonus",
                                  {.title_key = "Bonus_Title", .size = {panel_width, 264}, .place = {0, 10}});
    // Only the root is hidden, so Bonus::Syoki_Set needs a single show to bring up the panel with
    // its parts.
    panel.root.hide();
    const auto bonus = panel.root.reserve<Bonus>();
    add_emblem(panel.body, "Icon_Gift", {0, 66}, 54);
    // The initialisers run in the order written, so the row, the purse, the button and the
    // confetti are also created in this order.
    return panel.root.add<Bonus>({
        .body = panel.body,
        .caption = panel.title,
        .text_bonus = add_row(panel.body, "Amount", 2, "Coin_Large", "Bonus_Amount").amount,
        .text_syoji = add_purse(panel.body, -41),
        .btn_exit =
            add_button(panel.body, "Btn_Exit", -88,
                       {.key = "Result_Collect", .text_size = 16, .action = call(bonus, &Bonus::Btn_Exit)}),
        .particle = kit::confetti(panel.root, {0, 70}),
        .tyudan_Manager = interruption,
    });
}

}  // namespace

Result& build_result_panel(Object& canvas, Tyudan_Manager& interruption) {
    const auto panel = kit::panel(
        canvas, "Result", {.title_key = "Result_Title", .size = {panel_width, 356}, .place = {0, 16}});
    const auto result = panel.root.reserve<Result>();
    const Row target = add_row(panel.body, "Mokuhyou", 127, "Icon_Target", "Card_Target");
    const Row sales = add_row(panel.body, "Uriage", 81, "Icon_Sushi", "Result_Sales");
    // The frame is not among the parts hidden below, so after a missed target it stays on view,
    // empty.
    kit::image(panel.body, "Stamp_Frame_0", {0, 15}, {76, 76});
    Object& stamp = kit::image(panel.body, "Stamp", {0, 15}, {72, 72}).object();
    stamp.angle = 12;
    // Collect is built 48 below this button. When no video is offered, or once it is pressed,
    // Result moves Collect up from -138 to -90.
    Object& video = add_video_button(panel.body, -90, "Result_Double", call(result, &Result::Btn_AD));
    Object& end =
        add_button(panel.body, "Btn_End", -138,
                   {.key = "Result_Collect", .text_size = 16, .action = call(result, &Result::Btn_End)});
    // Parts are hidden one by one besides the root, because Result_Start shows the root at once
    // and reveal then brings in the others. The stamp stays hidden when the target is missed.
    for (Object* later : {&panel.root, &target.object, &sales.object, &stamp, &video, &end}) later->hide();
    return panel.root.add<Result>({
        .caption = panel.title,
        .mokuhyou_Obj = target.object,
        .text_mokuhyou = target.amount,
        .uriage_Obj = sales.object,
        .text_uriage = sales.amount,
        .text_money = add_purse(panel.body, -46),
        .stamp = stamp,
        .btn_ad = video,
        .btn_end = end,
        .particle = kit::confetti(panel.root, {0, 50}),
        .bnous = build_bonus_panel(canvas, interruption),
        .tyudan_Manager = interruption,
    });
}

// The buttons are not hidden singly, so they appear together with the offer. Zangyou hides them
// itself when the video is chosen.
Zangyou& build_overtime_panel(Object& canvas, engine::Ref<Sushi_Manager> day) {
    const auto panel = kit::panel(
        canvas, "Zangyou", {.title_key = "Zangyou_Title", .size = {panel_width, 260}, .place = {0, 10}});
    panel.root.hide();
    const auto offer = panel.root.reserve<Zangyou>();
    kit::label(panel.body, "Zangyou_Offer", {0, 80}, {204, 48}, kit::dark(12));
    add_emblem(panel.body, "Icon_Customer", {-48, 22}, 44);
    return panel.root.add<Zangyou>({
        .sushi_Manager = std::move(day),
        .caption = panel.title,
        .cnt = kit::text(panel.body, "Cnt", {44, 22}, {104, 34}, kit::dark(26)),
        .btn_ad = add_video_button(panel.body, -40, "Btn_AdOk", call(offer, &Zangyou::Btn_AD)),
        .btn_end = add_button(
            panel.body, "Btn_End", -88,
            {.key = "Zangyou_Decline", .tone = kit::Tone::light, .action = call(offer, &Zangyou::Btn_End)}),
    });
}

}  // namespace stall
