#pragma once

#include <cstdint>

/// Counts a minor's play time down to 21:00, warns ten minutes and one minute before, and then denies play.
/// It starts from the server's time and goes on by the device's clock, so time in the background counts as
/// played.
namespace com::tarvok::nbaddiction::services::CountTimeService {

/// Denies play at once when the server's time, in Unix seconds, lies outside the minors' hour.
void start(int64_t srvTime);
void stop();
void onPause();
void onResume();

}  // namespace com::tarvok::nbaddiction::services::CountTimeService
