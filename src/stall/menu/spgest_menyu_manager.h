#pragma once

#include "foundation/lists/page_gloop.h"

namespace stall {

/// The list of the special guests beside today's menu, a row to each.
class SpGest_Page_Gloop : public foundation::Page_Gloop {
public:
    using Page_Gloop::Page_Gloop;

    void Btn_Put(int nam) override;
    /// Brings every row's check marks in line with the menu.
    void Menyu_Chk_Riset();
};

/// Opens and closes the guest panel of today's menu, which is its object.
class SpGest_Menyu_Manager : public engine::Component {
public:
    explicit SpGest_Menyu_Manager(SpGest_Page_Gloop& list) : _spGest_Page_Gloop(list) {}

    void Open();
    void Btn_Exit();
    void Riset() { _spGest_Page_Gloop->Menyu_Chk_Riset(); }

private:
    engine::Ref<SpGest_Page_Gloop> _spGest_Page_Gloop;
};

}  // namespace stall
