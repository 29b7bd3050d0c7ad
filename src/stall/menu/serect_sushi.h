#pragma once

#include <vector>

#include "engine/draw/text.h"

namespace stall {

class Menu_Page_Gloop;

/// One plate of today's menu. A tap takes its sushi off.
class Sushi_Pre : public engine::Component {
public:
    static constexpr int empty = -1;

    struct Wiring {
        engine::Ref<Menu_Page_Gloop> menu_Page_Gloop;
        engine::Ref<engine::Image> sushi_image;
        int hai = 0;
    };
    explicit Sushi_Pre(Wiring wiring) : _wiring(std::move(wiring)) {}

    int sushi() const { return _sushi; }
    void set_sushi(int sushi);
    void Btn_Destroy();

private:
    Wiring _wiring;
    int _sushi = empty;
};

/// The row of plates, as many as the stall has room for, and the count of those in use.
class Serect_Sushi : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<Sushi_Pre>> sushi_pre;
        engine::Ref<engine::Text> text_cnt;
    };
    explicit Serect_Sushi(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Syoki_Set(const std::vector<int>& list);
    /// Onto the first empty plate; false when there is none.
    bool put_on(int sushi) { return replace_first(Sushi_Pre::empty, sushi); }
    void take_off(int sushi) { replace_first(sushi, Sushi_Pre::empty); }

private:
    bool replace_first(int old_sushi, int new_sushi);
    void show_count();

    Wiring _wiring;
    int _sara_max = 0;
};

}  // namespace stall
