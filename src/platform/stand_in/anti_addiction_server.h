#pragma once

#include "engine/services/http.h"

namespace platform::stand_in {

/// Plays the anti-addiction server at "/api/fcm/", on the device's clock. It verifies nobody's identity and
/// knows no public holidays: it believes the birth date in a number, and lets minors in from 20:00 to 21:00
/// on Friday, Saturday and Sunday.
///
/// "anti_addiction_server.json" in the data folder holds, for each token, the birth date scrambled with the
/// setting anti_addiction_codeword, and the yuan that were allowed in the latest month of a payment. It holds
/// neither name nor any digit of the number.
engine::HttpResponse answer_as_anti_addiction_server(const engine::HttpRequest& request);

}  // namespace platform::stand_in
