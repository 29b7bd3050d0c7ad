/*
 * Feeds a Page_Gloop list with made-up items: choosing a tab sets the list, and each cell shows
 * its item's number and price.
 */
#include "foundation/debug/test_page_gloop.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace foundation {

std::vector<int> Test_Scroll_Date::My_List(int tab) {
    std::vector<int> items = first_numbers(list_lengths.at(tab));
    // Shifting by the tab makes the lists differ, and the remainder keeps items inside the 22
    // prices: 21 on tab 1 becomes 22 % 22 = 0.
    for (int& item : items) item = (item + tab) % static_cast<int>(Test_Kakaku.size());
    return items;
}

void Test_Page_Gloop::Btn_Put(int nam) {
    Page_Gloop::Btn_Put(nam);
    // A tab without a list leaves the items as they were.
    if (nam < 0 || nam >= std::ssize(Test_Scroll_Date::list_lengths))
        return engine::log::info("データが設定されてません");
    reset_Set(Test_Scroll_Date::My_List(nam));
}

Test_Page_Pre::Test_Page_Pre(Wiring wiring) : _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Test_Page_Pre::Message_Syoki_Set);
}

void Test_Page_Pre::Btn_Ok() const {
    engine::log::info(fmt::format("データ配列{}番のボタンが押されました。", _nam));
}

void Test_Page_Pre::Message_Syoki_Set(int nam) {
    _nam = nam;
    _wiring.text_No->set_text(fmt::format("データ配列番号：{}", nam));
    _wiring.text_Money->set_text(std::to_string(Test_Scroll_Date::Test_Kakaku.at(nam)));
}

}  // namespace foundation
