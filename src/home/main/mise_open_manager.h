#pragma once

#include <functional>

#include "engine/core/object.h"

namespace home {

/// The open-shop panel, which holds today's menu and its special-guest panel.
class MiseOpen_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<engine::Object> menu_Manager;
        engine::Ref<engine::Object> spGest_Menyu_Manager;
        std::function<void()> open_menu;  ///< Shows and fills today's menu.
    };
    explicit MiseOpen_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Open();
    void Close();
    void Btn_Exit();

private:
    void start() override { Close(); }

    Wiring _wiring;
};

}  // namespace home
