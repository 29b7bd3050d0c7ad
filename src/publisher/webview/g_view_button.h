#pragma once

#include <string>

#include "engine/draw/graphic.h"
#include "publisher/ads/lomex_ad_adc.h"
#include "publisher/core/action.h"

namespace publisher {

/// One promoted item: the image on its object, which opens the item's link when tapped.
class GViewButton : public engine::Component {
public:
    /// Every picture is this wide, and as high as its proportions make it.
    static constexpr int picture_width = 800;

    /// Shows the object when the picture arrives.
    void HttpFetch(const AdItem& item, const Action& onFail);
    void OnPointerClick();

    bool IsClickable = false;

private:
    static constexpr double invertTime = 0.5;  ///< The least time between two taps.

    std::string pUrl;
    double lastTime = 0;
};

}  // namespace publisher
