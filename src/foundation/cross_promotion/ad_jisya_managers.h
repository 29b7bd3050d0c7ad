#pragma once

#include <array>

#include "foundation/cross_promotion/promotion_page.h"

namespace foundation {

/// A large page for one of the developer's other games, chosen by chance, on every n-th start of its scene.
class Ad_Jisya_Big_Manager : public PromotionPage {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        Slot slot;
    };
    explicit Ad_Jisya_Big_Manager(const Wiring& wiring) : PromotionPage(wiring.canvas), _slot(wiring.slot) {}

    void Bnt_DL() { open_link(_ad_url); }

private:
    void start() override;
    engine::Routine load();

    Slot _slot;
    std::string _ad_url;
};

/// A page that lists up to three of the developer's other games, on every start of its scene.
class Ad_Jisya_List_Manager : public PromotionPage {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        std::array<Slot, 3> slots;
    };
    explicit Ad_Jisya_List_Manager(const Wiring& wiring)
        : PromotionPage(wiring.canvas), _slots(wiring.slots) {}

    void Bnt_DL(int nam) { open_link(_ad_url.at(nam)); }
    void Bnt_Other();

private:
    void start() override;
    engine::Routine load();

    std::array<Slot, 3> _slots;
    std::array<std::string, 3> _ad_url;
};

}  // namespace foundation
