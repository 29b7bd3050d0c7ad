#pragma once

#include "engine/draw/text.h"
#include "foundation/lists/star_gloop.h"

namespace stall {

class Menu_Page_Gloop;

/// One cell of the menu's list: a sushi with its level, price and pieces.
class Menu_Page_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Menu_Page_Gloop> menu_Page_Gloop;
        engine::Ref<engine::Object> haikei_ng;  ///< Dims a sushi that is short of pieces, and says so.
        engine::Ref<engine::Text> text_name;
        engine::Ref<engine::Image> sushi_image;
        engine::Ref<foundation::Star_Gloop> star_gloop;
        engine::Ref<engine::Text> nedan;
        engine::Ref<engine::Text> cnt;
        engine::Ref<engine::Object> chk_obj;
    };
    explicit Menu_Page_Pre(Wiring wiring);

    void Btn_Ok();
    void show_check();

private:
    void Message_Syoki_Set(int hai);

    Wiring _wiring;
    int _menu_page_gloop_hai = 0;
};

}  // namespace stall
