#pragma once

#include <string>
#include <vector>

#include "engine/draw/text.h"
#include "fishing/departure/show_fish.h"

/// What the ordinary departure and the target-fish service have in common.
namespace fishing {

/// A button that is greyed while it cannot be used. It takes taps all the same; its handler refuses them.
struct GreyingButton {
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> label;

    void set_live(bool live) const;
    void show(std::string_view label_key, bool live) const;
};

/// A cell that shows the fish that its list gives it.
class Sakana_Page_Pre : public engine::Component {
public:
    Sakana_Page_Pre(engine::Image& sakana_image, float haba);

protected:
    virtual void Message_Syoki_Set(int sakana) { show_fish(*_sakana_image, sakana, _haba); }

private:
    engine::Ref<engine::Image> _sakana_image;
    float _haba;
};

/// The fish's id, or `uncaught` while the player has never landed one.
int id_if_caught(int sakana);

/// "（1 trip　1,500）"
std::string price_text(int price);

/// Takes the price from the record, and from the home screen's counter.
void pay_for_trip(int price);

}  // namespace fishing
