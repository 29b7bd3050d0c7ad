#pragma once

#include "fishing/departure/turi_start.h"
#include "foundation/lists/page_gloop.h"

namespace fishing {

/// Every fish, for the player to pick a target from those already caught.
class Sakana_Serect_Page_Gloop : public foundation::Page_Gloop {
public:
    Sakana_Serect_Page_Gloop(Grid grid, Turi_Start& turi_start)
        : Page_Gloop(std::move(grid)), _turi_start(turi_start) {}

    void Open();
    void Btn_Put(int nam) override;
    /// Asks whether to go for this fish.
    void Sakana_Serect(int nam);

private:
    engine::Ref<Turi_Start> _turi_start;
};

/// A fish of that list, with its pick button.
class Sakana_Serect_Page_Pre : public Sakana_Page_Pre {
public:
    struct Wiring {
        engine::Ref<Sakana_Serect_Page_Gloop> sakana_Serect_Page_Gloop;
        engine::Ref<engine::Object> btn_obj;
        engine::Ref<engine::Image> sakana_image;
        float haba = 40;
    };
    explicit Sakana_Serect_Page_Pre(Wiring wiring)
        : Sakana_Page_Pre(*wiring.sakana_image, wiring.haba), _wiring(std::move(wiring)) {}

    void Btn_OK();

private:
    void Message_Syoki_Set(int sakana) override;

    Wiring _wiring;
    int _sakana = foundation::uncaught;
};

}  // namespace fishing
