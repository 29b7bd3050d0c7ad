#pragma once

#include <string>
#include <vector>

#include "platform/stand_in/ad_sdk.h"
#include "publisher/ads/ad_plugins.h"
#include "support/game.h"

/// What a player does about ads, and what the analytics were told.
namespace support {

using platform::stand_in::fail_next_ad;

bool shows_video_ad(const TestGame& game);
bool shows_interstitial_ad(const TestGame& game);
bool shows_banner_ad(const TestGame& game);

/// Waits for a full-screen ad and closes it as soon as it may. The game has had its answer on return.
void close_ad(TestGame& game);
/// The same for a video, watched to its end first.
void watch_ad(TestGame& game);

/// A plugin that never has a video, as the device's own always has.
struct SoldOut : publisher::NimbraNBADSDKAndroid {
    bool IsVideoAdAvaliable() override { return false; }
    void RequestReward() override { ++requests; }
    int requests = 0;
};
/// Puts it in for the rest of the run.
const SoldOut& sell_out_videos();

/// The calls in the analytics journal, oldest first, each as its name and its arguments:
/// `customEvent ["AD","Reword4",1]`.
std::vector<std::string> analytics_calls(const TestGame& game);

}  // namespace support
