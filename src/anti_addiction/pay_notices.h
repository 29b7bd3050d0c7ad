#pragma once

#include "anti_addiction/services/listeners.h"

namespace com::tarvok::nbaddiction {

/// Passes the answer to a pay check on to the listener: at once, or when the player has closed the notice
/// that explains it for their age.
void presentPayAnswer(const entity::PayLimitResponseData& answer, int age,
                      const services::SrvCheckPayListener& listener);

}  // namespace com::tarvok::nbaddiction
