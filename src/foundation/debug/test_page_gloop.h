#pragma once

#include <array>

#include "engine/draw/text.h"
#include "foundation/lists/page_gloop.h"

namespace foundation {

/// Made-up items for trying out a list.
struct Test_Scroll_Date {
    /// How long each tab's list is: longer than a page, shorter than one, and shorter than a row.
    static constexpr std::array list_lengths{66, 7, 59, 2, 1, 2, 9};
    static constexpr std::array Test_Kakaku{10,   20,   30,    50,    80,    100,  120,  150,
                                            200,  250,  300,   500,   800,   1000, 1500, 2000,
                                            3000, 5000, 10000, 20000, 50000, 99999};

    /// A tab's items, each an index of `Test_Kakaku`.
    static std::vector<int> My_List(int tab);
};

/// The list of the scroll test screen.
class Test_Page_Gloop : public Page_Gloop {
public:
    using Page_Gloop::Page_Gloop;

    void Btn_Put(int nam) override;

private:
    void start() override { Btn_Put(0); }
};

/// A cell of that list.
class Test_Page_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> text_No;
        engine::Ref<engine::Text> text_Money;
    };
    explicit Test_Page_Pre(Wiring wiring);

    void Btn_Ok() const;

private:
    void Message_Syoki_Set(int nam);

    Wiring _wiring;
    int _nam = 0;
};

}  // namespace foundation
