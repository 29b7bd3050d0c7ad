#pragma once

#include "engine/draw/text.h"
#include "foundation/flow/money_counter.h"

namespace home {

/// The home screen's money counter. It is a display only: whoever tells it of a change books that change.
class My_Money_Manager : public engine::Component {
public:
    static constexpr const char* tag = foundation::money_counter::tag;

    explicit My_Money_Manager(engine::Text& text_money);

    /// Counts the display up or down by an amount. Also the message `money_counter::Money_Set`.
    void Money_Set(int money);

private:
    void start() override;

    engine::Ref<engine::Text> _text_money;
    int _money_cnt = 0;
    engine::Tween _counting;
};

/// Books an amount, negative for a purchase, and has the counter count it.
void change_money(int amount);

}  // namespace home
