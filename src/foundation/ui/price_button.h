#pragma once

#include <functional>

#include "engine/draw/text.h"

namespace foundation {

/// Where the price and the caption beneath it stand, and the colour of a price that cannot be paid.
struct PriceButtonLook {
    float price_y = 10;
    float caption_y = -10;
    engine::Color greyed_price = engine::Color::bytes(75, 75, 75);
};

/// The face of a level-up button: a price over a caption, greyed while it cannot be bought. Greyed or not it
/// takes taps, and leaves it to its handler to refuse them.
class PriceButton : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> btn_Image;
        engine::Ref<engine::Object> price_tag;  ///< Holds the coin and the price.
        engine::Ref<engine::Image> money_Image;
        engine::Ref<engine::Text> text_money;
        engine::Ref<engine::Text> text_setumei;
        PriceButtonLook look;
    };
    explicit PriceButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The coin and the price over "LvUp".
    void show_price(int price);
    /// "LvMax" alone, greyed.
    void show_top_level();
    /// Greyed, with a key's text in the middle. A price that is shown stays.
    void show_reason(std::string_view key);
    void hide_price();
    void set_live(bool live);

private:
    Wiring _wiring;
};

/// Adds one, named "Btn_LvUp". It needs a height of 46 or more.
PriceButton& add_price_button(engine::Object& parent, engine::Vec2 place, engine::Vec2 size,
                              std::function<void()> action, const PriceButtonLook& look = {});

}  // namespace foundation
