#pragma once

#include <string>

#include "anti_addiction/utils/text_utils.h"
#include "anti_addiction/view/base_dialog.h"

namespace com::tarvok::nbaddiction::view {

/// A short message that goes away by itself and takes no taps.
class ToastView : public BaseDialog {
public:
    static constexpr float stay_seconds = 3.6F;
    static constexpr float life_seconds = stay_seconds + 2 * FadeRunner::seconds;

    struct Wiring {
        engine::Ref<engine::Group> group;
        engine::Ref<Paragraph> tv_title;
    };
    explicit ToastView(Wiring wiring) : BaseDialog(*wiring.group), _parts(std::move(wiring)) {}

    void setup(const std::string& text) {
        constexpr size_t most_characters = 80;  // The text may be the server's.
        _parts.tv_title->setText(utils::TextUtils::shorten(text, most_characters));
        after_real(FadeRunner::seconds + stay_seconds, [this] { dismiss(true); });
    }

private:
    Wiring _parts;
};

}  // namespace com::tarvok::nbaddiction::view
