/*
 * Holds what both ways of departing share: the look of a button that may be refused, the fish
 * cell, the price text and the payment. A list sends its cells a fish id or `uncaught`, which
 * id_if_caught works out from the save record.
 */
#include "fishing/departure/departure.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/money_counter.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/kit.h"

namespace fishing {

using namespace foundation;

void GreyingButton::set_live(bool live) const {
    face->color = live ? engine::white : kit::greyed;
    // Paler than the face, because it says why the button cannot be used.
    label->color = engine::mix(face->color, engine::white, 0.6F);
}

void GreyingButton::show(std::string_view label_key, bool live) const {
    label->set_text(localized(label_key));
    set_live(live);
}

Sakana_Page_Pre::Sakana_Page_Pre(engine::Image& sakana_image, float haba)
    : _sakana_image(sakana_image), _haba(haba) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Sakana_Page_Pre::Message_Syoki_Set);
}

int id_if_caught(int sakana) {
    // Levels are stored by the fish's position in the data, not by its id, and -1 marks one never
    // landed.
    return SaveData::Instance().Sakana_Lv.at(Game_Data::fish_position(sakana)) == -1 ? uncaught : sakana;
}

std::string price_text(int price) {
    return fmt::format("（1{}　{}）", localized("Tani_Cnt"), thousands(price));
}

void pay_for_trip(int price) {
    play_se("Okane_Regi");
    add_to(SaveData::Instance().My_Money, -price);
    // The counter is sent the change, not the new balance: a price of 1500 goes out as -1500, the
    // same amount that the record has just lost.
    engine::send_to_tag(money_counter::tag, money_counter::Money_Set, -price);
}

}  // namespace fishing
