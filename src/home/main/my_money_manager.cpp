/*
 * Keeps a total of its own for the display, read from the save record at the start and moved by
 * each amount after that. `change_money` books and shows in one step: it changes the record, then
 * tells the counter that it finds by tag.
 */
#include "home/main/my_money_manager.h"

#include "engine/core/scene.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"

namespace home {

using namespace foundation;

My_Money_Manager::My_Money_Manager(engine::Text& text_money) : _text_money(text_money) {
    on(foundation::money_counter::Money_Set, &My_Money_Manager::Money_Set);
}

void My_Money_Manager::start() {
    _money_cnt = SaveData::Instance().My_Money;
    _text_money->set_text(thousands(_money_cnt));
}

void My_Money_Manager::Money_Set(int money) {
    pop(object());
    const int from = _money_cnt;
    add_to(_money_cnt, money);
    // A count that is still running would go on writing to the same text. The new one starts from
    // the former total, even if the display had not reached it yet.
    _counting.kill();
    _counting = count_text(*_text_money, from, _money_cnt, 1);
}

void change_money(int amount) {
    add_to(SaveData::Instance().My_Money, amount);
    engine::find_by_tag<My_Money_Manager>(My_Money_Manager::tag)->Money_Set(amount);
}

}  // namespace home
