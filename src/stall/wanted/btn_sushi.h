#pragma once

#include "engine/draw/graphic.h"
#include "foundation/lists/star_gloop.h"

namespace stall {

class Override_Kyaku_Sushi_List;
class Sushi_Hinto;

/// One sushi that a guest wants: a silhouette with a hint button until it is revealed.
class Btn_Sushi : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Sushi_Hinto> sushi_Hinto;
        engine::Ref<engine::Image> sushiImage;
        engine::Ref<engine::Image> sushiImage_shadow;
        engine::Ref<foundation::Star_Gloop> star_Gloop;
        engine::Ref<engine::Object> btn_obj;  ///< The hint button.
        engine::Ref<engine::Object> chkObj;
    };
    explicit Btn_Sushi(Wiring wiring);

    /// `lv` is the guest's level, and `chk` whether the sushi is revealed.
    void Syoki_Set(int sushi, int lv, bool chk, Override_Kyaku_Sushi_List& over_list);
    void Btn_Hint();
    /// Bright when it could go on today's menu, and ticked when it is on it.
    void Menyu_Set(bool chk);
    void Menyu_Serect(bool chk) { _wiring.chkObj->set_active(chk); }

private:
    Wiring _wiring;
    engine::Ref<Override_Kyaku_Sushi_List> _override_Kyaku_Sushi_List;
    int _sushi = 0;
};

}  // namespace stall
