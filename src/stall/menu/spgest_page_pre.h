#pragma once

#include "foundation/ui/message_window.h"
#include "stall/wanted/override_kyaku_sushi_list.h"

namespace stall {

class Menu_Page_Gloop;
class SpGest_Menyu_Manager;

/// A guest's row beside today's menu: how the wanted sushi stand, and a button that puts them all on it.
class SpGest_Page_Pre : public Override_Kyaku_Sushi_List {
public:
    /// Has the cell look again at whether its guest may come today.
    static constexpr engine::Message Serect_chk_message{"Serect_chk"};
    struct Wiring {
        Card card;
        engine::Ref<SpGest_Menyu_Manager> spGest_Menyu_Manager;
        engine::Ref<Menu_Page_Gloop> menu_Page_Gloop;
    };
    explicit SpGest_Page_Pre(Wiring wiring);

    void Syoki_Set(int hai) override;
    void Btn_Ok();

private:
    void serect_chk_view() override { Serect_chk(); }
    void Serect_chk();
    /// The menu's indices of the wanted sushi that are not on it.
    std::vector<int> missing_sushi() const;
    bool has_plates_for(int missing) const;
    void refuse(const char* key);
    void Massage_Btn_Down(int nam);

    Wiring _wiring;
    foundation::OpenWindows _mesageWindow;
    bool _menyu_chk = false;  ///< Every wanted sushi could go on the menu.
};

}  // namespace stall
