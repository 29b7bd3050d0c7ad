#pragma once

#include "engine/draw/text.h"

namespace home {

/// The home screen's money counter. It is a display only: whoever tells it of a change books that change.
class My_Money_Manager : public engine::Component {
public:
    static constexpr const char* tag = "My_Money_Manager";

    explicit My_Money_Manager(engine::Text& text_money);

    /// Counts the display up or down by an amount. Also a message.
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
