#pragma once

#include "foundation/language/localization_manager_starter.h"
#include "foundation/server/www_chk_manager.h"

namespace foundation {

/// The boot: waits for the server check and the texts, then begins a new game or shows the title.
class Logo_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<WWW_Chk_Manager> www_Chk_Manager;
        engine::Ref<LocalizationManagerStarter> localizationManagerStarter;
    };
    explicit Logo_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void start() override { start_routine(boot()); }
    engine::Routine boot();

    Wiring _wiring;
};

/// Loads the texts anew after a change of language, and returns to the title.
class Loding_Manager : public engine::Component {
    void start() override;
};

}  // namespace foundation
