/*
 * Switches a button's face between a price over a caption and a caption alone, and tints its parts
 * for live or greyed. Text and tint are set apart: only the calls that give a reason also grey the
 * face, so a caller that shows a price again must set it live itself.
 */
#include "foundation/ui/price_button.h"

#include "foundation/language/localized.h"
#include "foundation/ui/kit.h"

namespace foundation {

using engine::Color;

void PriceButton::show_price(int price) {
    _wiring.price_tag->show();
    _wiring.text_money->set_text(thousands(price));
    _wiring.text_setumei->set_text(localized("LvUp"));
    // Puts the caption back beneath the price, since `show_reason` moves it to the middle.
    _wiring.text_setumei->object().position = {0, _wiring.look.caption_y};
}

void PriceButton::show_top_level() {
    // `show_reason` leaves the price as it is, so it has to be hidden here.
    hide_price();
    show_reason("LvMax");
}

void PriceButton::hide_price() {
    _wiring.price_tag->hide();
    _wiring.text_money->set_text("");
}

void PriceButton::show_reason(std::string_view key) {
    _wiring.text_setumei->set_text(localized(key));
    _wiring.text_setumei->object().position = {};
    set_live(false);
}

void PriceButton::set_live(bool live) {
    const Color tint = live ? engine::white : kit::greyed;
    _wiring.btn_Image->color = tint;
    _wiring.money_Image->color = tint;
    // Paler than the darkened face, because a greyed caption says why.
    _wiring.text_setumei->color = live ? engine::white : Color::bytes(200, 200, 200);
    _wiring.text_money->color = live ? Color::bytes(255, 0, 0) : _wiring.look.greyed_price;
}

PriceButton& add_price_button(engine::Object& parent, engine::Vec2 place, engine::Vec2 size,
                              std::function<void()> action, const PriceButtonLook& look) {
    const auto parts =
        kit::button(parent, "Btn_LvUp", place, size, {.tone = kit::Tone::blue, .action = std::move(action)});
    // Caption and tag are both 19 high. Centred at -10 and 10, they leave a gap of 1 between them.
    parts.label.object().size.y = 19;
    // The price lies on a pale tag, where both its red and its grey can be read.
    engine::Text& price = kit::pill(parts.object, "Price", "Coin", {0, look.price_y}, 88);
    engine::Object& tag = *price.object().parent();
    tag.size.y = 19;
    return parts.object.add<PriceButton>({
        .btn_Image = parts.face,
        .price_tag = tag,
        .money_Image = tag.child("Coin")->get<engine::Image>(),
        .text_money = price,
        .text_setumei = parts.label,
        .look = look,
    });
}

}  // namespace foundation
