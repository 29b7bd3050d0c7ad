#pragma once

#include <functional>
#include <vector>

#include "engine/draw/text.h"
#include "foundation/lists/page_gloop.h"
#include "foundation/ui/message_window.h"

namespace stall {

class Serect_Sushi;

/// Today's menu: the list of unlocked sushi, the choice among them, and the start of the day. A sushi's `hai`
/// is its index among the unlocked ones.
class Menu_Page_Gloop : public foundation::Page_Gloop {
public:
    static constexpr const char* tag = "Menu_Page_Gloop";

    struct Wiring {
        Grid grid;
        std::function<void()> screen_change_open;  ///< The home screen's hand-over to the stall.
        engine::Ref<Serect_Sushi> serect_Sushi;
        engine::Ref<engine::Text> text_start_btn;
        std::vector<engine::Ref<engine::Image>> image_start_btn;
        engine::Ref<engine::Object> start_btn_face;  ///< Shown while the day can start.
    };
    explicit Menu_Page_Gloop(Wiring wiring);

    /// Builds the menu afresh from the save record.
    void Btn_Put(int nam) override;
    void Btn_Auto();
    void Btn_Clear();
    void Btn_Start();

    /// Puts a sushi on the menu or takes it off, or says why it cannot. Answers whether it is on now.
    bool Sushi_Set(int hai);
    /// Brings the check marks of the cells in line with the menu.
    void Menyu_Sushi_Chk();

    int Get_sushi_nam(int hai) const { return _sushi.at(hai).nam; }
    int Get_sushi_cnt(int hai) const { return _sushi.at(hai).cnt; }
    bool Get_chk(int hai) const { return _sushi.at(hai).chk; }
    /// -1 for a sushi that is locked.
    int Get_sushi_hai(int id) const;
    int Get_menyu_cnt() const;
    /// Whether a sushi is unlocked, with enough pieces to go on the menu.
    bool Menyu_Chk(int id) const;

private:
    struct Listed {
        int nam = 0;  ///< Its id.
        int cnt = 0;  ///< Its pieces.
        bool chk = false;
    };

    void list_unlocked_sushi();
    std::vector<int> starting_selection();
    void menyu_set(const std::vector<int>& selection);
    void start_btn_chk();
    void refuse(const std::string& reason);
    void Massage_Btn_Down(int nam);

    Wiring _wiring;
    std::vector<Listed> _sushi;
    std::vector<int> _hai_ok;      ///< Those with enough pieces.
    std::vector<int> _menyu_list;  ///< The order of the cells.
    foundation::OpenWindows _mesageWindow;
    int _sushi_syurui_ijyou;  ///< The fewest kinds that a day can start with.
    bool _start_btn_chk = false;
};

}  // namespace stall
