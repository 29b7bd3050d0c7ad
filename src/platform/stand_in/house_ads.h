#pragma once

#include <functional>

#include "platform/stand_in/overlay.h"

/// The look of the ads that the stand-in ad SDK shows. Each fills a canvas, and moves on real time.
namespace platform::stand_in {

/// Of real time, before a video may be closed.
inline constexpr float video_seconds = 5;

void build_banner_ad(engine::Object& canvas, const Translate& translate, bool at_top);

/// Can be closed from its first frame on, by "Btn_Ad_Close".
void build_interstitial_ad(engine::Object& canvas, const Translate& translate,
                           const std::function<void()>& close);
/// Counts `video_seconds` down, and only then calls `completed` and offers its ways out, "Btn_Ad_Close" and
/// "Btn_Ad_Back".
void build_video_ad(engine::Object& canvas, const Translate& translate, const std::function<void()>& close,
                    std::function<void()> completed);

}  // namespace platform::stand_in
