#pragma once

#include <functional>
#include <string>

#include "anti_addiction/view/base_dialog.h"

namespace com::tarvok::nbaddiction::view {

/// What an alert asks, and what its buttons do. Without `onNegativeClicked` it has no cancel button.
struct Alert {
    std::string title;
    std::string message;
    std::string confirmLabel;
    std::function<void()> onPositiveClicked;
    std::function<void()> onNegativeClicked;
};

/// A question over the notices and the form. Either answer closes it.
class AlertDialog : public BaseDialog {
public:
    struct Wiring {
        engine::Ref<engine::Group> group;
        engine::Ref<engine::Text> tv_title;
        engine::Ref<Paragraph> tv_message;
        engine::Ref<UIMarker> bt_confirm;
        engine::Ref<UIMarker> bt_cancel;
    };
    explicit AlertDialog(Wiring wiring) : BaseDialog(*wiring.group), _parts(std::move(wiring)) {}

    void setup(const Alert& alert) {
        _parts.tv_title->set_text(alert.title);
        _parts.tv_title->object().set_active(!alert.title.empty());
        _parts.tv_message->setText(alert.message);
        _parts.bt_confirm->setText(alert.confirmLabel);
        _parts.bt_confirm->on_click = answer(alert.onPositiveClicked);
        _parts.bt_cancel->on_click = answer(alert.onNegativeClicked);
        _parts.bt_cancel->object().set_active(alert.onNegativeClicked != nullptr);
    }

private:
    std::function<void()> answer(const std::function<void()>& action) {
        return [this, action] {
            if (action) action();
            dismiss(true);
        };
    }

    Wiring _parts;
};

}  // namespace com::tarvok::nbaddiction::view
