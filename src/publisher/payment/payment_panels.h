#pragma once

#include "publisher/payment/fake_store_dialog.h"

namespace publisher {

/// Adds, hidden, the overlay that keeps the player waiting during a purchase.
engine::Object& build_payment_wait(engine::Object& parent);

/// The template of the payment stub's dialog.
FakeStoreDialog& build_fake_store_dialog(engine::Object& root);

}  // namespace publisher
