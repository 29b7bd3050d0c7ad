#pragma once

#include <string>

#include "engine/draw/text.h"
#include "foundation/data/game_data.h"
#include "foundation/ui/slider_bar.h"
#include "home/books/book.h"
#include "stall/wanted/override_kyaku_sushi_list.h"

namespace home {

using Kyaku_Up_Page_Gloop = BookList<foundation::Game_Data::Gest_Story_Max>;

/// A guest's name, or question marks until they have met.
std::string known_guest_name(int hai);

/// A guest's detail, which is its object: the card, the satisfaction bar and the five episodes.
class Kyaku_Up_Manager : public stall::Override_Kyaku_Sushi_List {
public:
    struct Wiring {
        Card card;
        engine::Ref<engine::Text> text_name;
        engine::Ref<foundation::Slider_Bar> spGest_slider_Bar;
        engine::Ref<Kyaku_Up_Page_Gloop> kyaku_Up_Page_Gloop;
        engine::Ref<engine::Object> sushi_Hinto;
    };
    explicit Kyaku_Up_Manager(Wiring wiring)
        : Override_Kyaku_Sushi_List(wiring.card), _wiring(std::move(wiring)) {}

    void Syoki_Set(int hai) override;
    void Btn_Exit();

private:
    void show_satisfaction(int hai) const;

    Wiring _wiring;
};

/// One episode of a guest's story. Episode n is locked until the guest's level is n.
class Kyaku_Up_Page_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Kyaku_Up_Manager> kytaku_Up_Managaer;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Object> lock;
        engine::Ref<engine::Text> number;
    };
    explicit Kyaku_Up_Page_Pre(Wiring wiring);

private:
    void Message_Syoki_Set(int story);

    Wiring _wiring;
};

}  // namespace home
