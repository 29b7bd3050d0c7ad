#pragma once

#include "platform/stand_in/overlay.h"

namespace platform::stand_in {

/// Stands in for the publisher's payment library. An order opens a till with "Btn_Pay" and "Btn_Pay_Cancel";
/// no money moves.
void install_payment_library(const Translate& translate);

}  // namespace platform::stand_in
