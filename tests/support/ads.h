#pragma once

#include <string>
#include <vector>

#include "platform/stand_in/ad_sdk.h"
#include "support/game.h"

/// What a player does about ads, and what the analytics were told.
namespace support {

using platform::stand_in::fail_next_ad;

bool shows_video_ad(const TestGame& game);
bool shows_interstitial_ad(const TestGame& game);
bool shows_banner_ad(const TestGame& game);

/// Waits for a full-screen ad and closes it at once. The game has had its answer on return.
void close_ad(TestGame& game);
/// The same for a video, watched to its end first.
void watch_ad(TestGame& game);

/// The calls in the analytics journal, oldest first, each as its name and its arguments:
/// `customEvent ["AD","Reword4",1]`.
std::vector<std::string> analytics_calls(const TestGame& game);

}  // namespace support
