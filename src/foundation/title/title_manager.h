#pragma once

#include "engine/core/object.h"

namespace foundation {

/// The title screen's buttons.
class Title_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> btn_qa;
        engine::Ref<engine::Object> btn_support;
    };
    explicit Title_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Btn_Start();
    void Btn_QA();
    void Btn_Support();

private:
    void start() override;

    Wiring _wiring;
};

/// The logo, which pops a moment after the title appears.
class Title : public engine::Component {
    void start() override;
};

/// Shows the version in its object's text.
class Version_Text : public engine::Component {
    void start() override;
};

}  // namespace foundation
