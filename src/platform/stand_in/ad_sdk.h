#pragma once

#include "platform/stand_in/overlay.h"

namespace platform::stand_in {

/// Stands in for the publisher's ad SDK, with house ads that need no network. It shows one full-screen ad at
/// a time: a request made meanwhile is answered by the close of that one.
void install_ad_sdk(Translate translate);

/// Has the next interstitial or video fail to show, as a real one may.
void fail_next_ad();

}  // namespace platform::stand_in
