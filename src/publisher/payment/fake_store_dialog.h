/*
 * Stands in for a store's purchase window: `ButItem` shows the product and keeps both callbacks,
 * and `answer` closes the window and runs one of them with an empty message.
 */
#pragma once

#include "engine/draw/text.h"
#include "publisher/payment/i_payment_mgr.h"

namespace publisher {

/// Asks a developer whether a pretended purchase is to succeed.
class FakeStoreDialog : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> mDialogTitle;
        engine::Ref<engine::Text> mDialogMessage;
    };
    explicit FakeStoreDialog(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SetTitle(std::string text) const { _wiring.mDialogTitle->set_text(std::move(text)); }
    void ButItem(const std::string& productId, PaymentDelegate success, PaymentDelegate failure) {
        _wiring.mDialogMessage->set_text("Buy " + productId + " ?");
        t_successCallback = std::move(success);
        t_failCallback = std::move(failure);
    }

    void answer(bool ok) const {
        // The callbacks are members read after this call, so the component has to outlive
        // `destroy` until `answer` returns.
        object().destroy();
        run_if_set(ok ? t_successCallback : t_failCallback, PaymentCallbackMsg());
    }

private:
    Wiring _wiring;
    PaymentDelegate t_successCallback;
    PaymentDelegate t_failCallback;
};

}  // namespace publisher
