#pragma once

#include "engine/draw/text.h"
#include "foundation/language/localized.h"

namespace stall {

/// A number in its object's text, which is set once and then counted up or down.
class Tally : public engine::Component {
public:
    void Syoki_Set(int cnt) {
        _cnt = cnt;
        object().get<engine::Text>()->set_text(foundation::thousands(cnt));
    }
    void Cnt_Set(int change) { Syoki_Set(_cnt + change); }

private:
    int _cnt = 0;
};

/// The day's sales, as far as their coins have been collected.
using Money = Tally;
/// The customers who have yet to sit down.
using Kyaku_Cnt = Tally;

}  // namespace stall
