#pragma once

#include <functional>
#include <string>

#include "engine/draw/graphic.h"
#include "publisher/ads/lomex_ad_adc.h"
#include "publisher/core/action.h"

namespace publisher {

/// One promoted item: the image on its object, which opens the item's link when tapped.
class GViewButton : public engine::Component {
public:
    /// Every picture is this wide, and as high as its proportions make it, up to twice as high.
    static constexpr int picture_width = 800;
    static constexpr int most_picture_height = 2 * picture_width;
    /// A larger picture is refused before it is decoded, and what is taken is kept no wider than it is drawn.
    static constexpr engine::PictureLimits picture_limits{.most_pixels = 2048 * 2048,
                                                          .fit_width = picture_width};

    /// Shows the object when the picture arrives. `onSettled` tells whether it did, unless the object is
    /// gone.
    void HttpFetch(const AdItem& item, std::function<void(bool shown)> onSettled);
    void OnPointerClick();
    /// Whether a tap opens this link. The others are of no use to a player.
    static bool Opens(const std::string& link);

    bool IsClickable = false;

private:
    static constexpr double invertTime = 0.5;  ///< The least time between two taps.

    std::string pUrl;
    double lastTime = 0;
};

}  // namespace publisher
