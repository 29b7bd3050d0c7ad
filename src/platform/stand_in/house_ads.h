#pragma once

#include <functional>

#include "platform/stand_in/overlay.h"

/// The look of the ads that the stand-in ad SDK shows. Each fills a canvas, and moves on real time.
namespace platform::stand_in {

inline constexpr float video_seconds = 3;

void build_banner_ad(engine::Object& canvas, const Translate& translate, bool at_top);

// Both can be closed from their first frame on, by "Btn_Ad_Close".
void build_interstitial_ad(engine::Object& canvas, const Translate& translate,
                           const std::function<void()>& close);
void build_video_ad(engine::Object& canvas, const Translate& translate, const std::function<void()>& close,
                    std::function<void()> completed);

}  // namespace platform::stand_in
