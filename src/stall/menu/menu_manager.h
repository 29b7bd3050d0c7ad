#pragma once

#include "engine/core/object.h"

namespace stall {

class Menu_Page_Gloop;
class SpGest_Menyu_Manager;

/// Opens and closes today's menu.
class Menu_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<Menu_Page_Gloop> menu_Page_Gloop;
        engine::Ref<engine::Object> btn_SpGS;
        engine::Ref<SpGest_Menyu_Manager> spGest_Menyu_Manager;
    };
    explicit Menu_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Syoki_Set();
    void Btn_Exit();
    void Btn_Gest();

private:
    Wiring _wiring;
};

/// The home screen's handle on the panels for opening the stall: today's menu, and its guests.
class MiseOpen_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<Menu_Manager> menu_Manager;
        engine::Ref<engine::Object> spGest_Menyu_Manager;
    };
    explicit MiseOpen_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Open() { _wiring.menu_Manager->Syoki_Set(); }
    void Close();
    void Btn_Exit();

private:
    void created() override { Close(); }

    Wiring _wiring;
};

}  // namespace stall
