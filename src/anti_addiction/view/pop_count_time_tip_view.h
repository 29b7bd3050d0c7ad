#pragma once

#include <string>

#include "anti_addiction/view/widgets.h"

namespace com::tarvok::nbaddiction::view {

/// The banner that warns a minor of the time left. It takes a tap, which hides it, only while it can be seen.
class PopCountTimeTipView : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Group> group;
        engine::Ref<Paragraph> m_title;
    };
    explicit PopCountTimeTipView(Wiring wiring) : _parts(std::move(wiring)), m_FadeRunner(*_parts.group) {}

    void updatePopupTip(const std::string& title, const std::string& text) const {
        _parts.m_title->setText(title + " : " + text);
    }

    void playShowAnimation() {
        constexpr float stay_seconds = 10;
        _stay.kill();
        m_FadeRunner.reset();
        m_FadeRunner.fadeIn([this] { _stay = after_real(stay_seconds, [this] { m_FadeRunner.fadeOut(); }); });
    }

private:
    Wiring _parts;
    FadeRunner m_FadeRunner;
    engine::Tween _stay;
};

}  // namespace com::tarvok::nbaddiction::view
