/*
 * Builds the object trees of the two promotion pages and wires them to their managers. Each
 * builder reserves its manager first, so that buttons can be bound to it, then makes the page, and
 * adds the component last, when the objects its wiring refers to exist. The canvas a manager gets
 * is the panel's root, not the holder it sits on, so hiding the page leaves the manager's own
 * object alone.
 */
#include "foundation/cross_promotion/cross_promotion_panels.h"

#include <fmt/format.h>

#include "foundation/cross_promotion/ad_jisya_managers.h"
#include "foundation/data/kihon.h"
#include "foundation/ui/kit.h"

namespace foundation {
namespace {

using engine::call;
using engine::Object;
using engine::Vec2;

constexpr int page_order = 90;

/// The cat holds the page until the games cover her, which they may never do.
kit::PanelParts build_page(Object& holder, Vec2 size, float cat_y, kit::Action on_close) {
    // The order goes on the holder, so it covers the panel and all that is built under it.
    holder.order = page_order;
    const auto panel = kit::panel(
        holder, "Page", {.title_key = "Ad_Jisya_Title", .size = size, .on_close = std::move(on_close)});
    // Cat and thanks are made before the cards, at a height a card will later take: 0 on the big
    // page, the first row's 130 on the list.
    kit::image(panel.body, "Sprite/Neko_Guide/Calm", {-70, cat_y});
    kit::label(panel.body, "Thanks_For_Playing", {38, cat_y}, {136, 48}, kit::dark(12));
    return panel;
}

/// Clipped, because a server's text may be of any length.
engine::Text& description(Object& card, Vec2 place, Vec2 size, const engine::TextStyle& style) {
    engine::Text& text = kit::text(card, "Description", place, size, style);
    text.object().add<engine::Clip>();
    return text;
}

void download_button(Object& card, Vec2 place, Vec2 size, float text_size, kit::Action action) {
    kit::button(card, "Bnt_DL", place, size,
                {.key = "Ad_Jisya_DL",
                 .tone = kit::Tone::green,
                 .text_size = text_size,
                 .action = std::move(action)});
}

}  // namespace

void build_big_promotion_page(Object& canvas) {
    // Leaving before the holder is added means that no manager starts, so nothing is fetched or
    // counted.
    if (Kihon::state().Lomex8) return;
    Object& holder = canvas.add_child("Ad_Jisya_Big_Manager");
    const auto manager = holder.reserve<Ad_Jisya_Big_Manager>();
    const auto page = build_page(holder, {272, 332}, 0, call(manager, &PromotionPage::Btn_Exit));

    Object& card = kit::image(page.body, "Card", {0, -8}, {244, 288}).object();
    engine::Image& banner = kit::image(card, "", {0, 64}, {228, 144});
    engine::Text& text = description(card, {0, -48}, {220, 68}, kit::dark(13));
    download_button(card, {0, -112}, {150, 42}, 17, call(manager, &Ad_Jisya_Big_Manager::Bnt_DL));
    holder.add<Ad_Jisya_Big_Manager>({.canvas = page.root, .slot = {card, banner, text}});
}

void build_promotion_list_page(Object& canvas) {
    if (Kihon::state().Lomex8) return;
    constexpr float top_row = 130;
    constexpr float row_pitch = 104;
    Object& holder = canvas.add_child("Ad_Jisya_List_Manager");
    const auto manager = holder.reserve<Ad_Jisya_List_Manager>();
    const auto page = build_page(holder, {272, 416}, top_row, call(manager, &PromotionPage::Btn_Exit));

    Ad_Jisya_List_Manager::Wiring wiring{.canvas = page.root, .slots = {}};
    // Rows are 104 apart and cards 100 high, which leaves a gap of 4: the three sit at 130, 26 and
    // -78.
    for (int i = 0; i < std::ssize(wiring.slots); ++i) {
        Object& card =
            kit::image(page.body, "Card", {0, top_row - row_pitch * static_cast<float>(i)}, {244, 100})
                .object();
        card.name = fmt::format("Game_{}", i);
        // The values follow the order of Slot's fields: card, picture, text. Braces evaluate from
        // left to right, so the picture is also created before the description.
        wiring.slots.at(i) = {card, kit::image(card, "", {-74, 0}, {80, 80}),
                              description(card, {43, 17}, {142, 56}, kit::dark(11, engine::Align::left))};
        // The row number is bound into the button and later picks the link in the manager, so it
        // must equal the slot's index.
        download_button(card, {70, -29}, {88, 30}, 12, call(manager, &Ad_Jisya_List_Manager::Bnt_DL, i));
    }
    kit::button(page.body, "Bnt_Other", {0, -164}, {170, 38},
                {.key = "Ad_Jisya_Other",
                 .tone = kit::Tone::blue,
                 .action = call(manager, &Ad_Jisya_List_Manager::Bnt_Other)});
    holder.add<Ad_Jisya_List_Manager>(std::move(wiring));
}

}  // namespace foundation
