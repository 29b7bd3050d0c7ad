#pragma once

#include <vector>

#include "engine/draw/particles.h"
#include "foundation/lists/star_gloop.h"
#include "foundation/ui/price_button.h"

namespace home {

class Lv_Sushi_Manager;

/// A sushi's detail, which is its object: the sushi now and a level on, its stock, and the level-up.
class Sushi_Up : public engine::Component {
public:
    /// What a piece takes and fetches at one level.
    struct Syousai {
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::Text> text_neta_cnt;
        engine::Ref<engine::Text> text_nedan;
    };
    struct Stock {
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::Text> text_neta_syoji_cnt;
        engine::Ref<engine::Text> text_sushi_syoji_cnt;
        engine::Ref<engine::Object> endless;  ///< Stands in its place for the egg.
    };
    struct Wiring {
        engine::Ref<Lv_Sushi_Manager> lv_Sushi_Manager;
        engine::Ref<engine::Text> text_name;
        std::vector<engine::Ref<engine::Image>> sushi_Image;  ///< The first is the large one, at scale 2.
        std::vector<engine::Ref<engine::Image>> neta_image;
        engine::Ref<foundation::Star_Gloop> star_gloop;
        Syousai current;
        Syousai next;
        engine::Ref<engine::Object> yaji_Obj;
        Stock stock;
        engine::Ref<foundation::PriceButton> button;
        engine::Ref<engine::Particles> particle;
    };
    explicit Sushi_Up(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// With `star` the stars pop.
    void Syoki_Set(int hai, bool star);
    void Btn_LvUp();
    void Btn_Exit();

private:
    void show_levels(int lv) const;
    void show_stock(int lv) const;
    void show_offer(int lv);

    Wiring _wiring;
    int _hai = 0;
    bool _btn_chk = false;  ///< The level-up can be bought.
    int _lvup_nedan = 0;
};

}  // namespace home
