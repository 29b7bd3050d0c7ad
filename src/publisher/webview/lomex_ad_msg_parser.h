#pragma once

#include <string>
#include <string_view>

#include "publisher/ads/lomex_ad_adc.h"

namespace publisher {

/// Reads the ad server's list of promoted items.
class LomexAdMsgParser {
public:
    /// Empty for a text that does not begin with "{". Throws for one that does and is no such list.
    static WebAdInfo ParseJson(std::string_view text);
    /// An item for each link around a picture. The pictures lie on the publisher's site.
    static WebAdInfo ParseHtml(std::string text);
};

}  // namespace publisher
