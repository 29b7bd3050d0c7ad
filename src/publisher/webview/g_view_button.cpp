#include "publisher/webview/g_view_button.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/time/clock.h"
#include "publisher/webview/simple_webview.h"

namespace publisher {
namespace {

constexpr std::array schemes{"http://", "https://", "market://", "itms-apps://", "itms://", "weixin://"};

}  // namespace

void GViewButton::HttpFetch(const AdItem& item, const Action& onFail) {
    const auto show = [this, link = item.Link](engine::Object& button, const engine::Sprite& picture) {
        const int height = picture->pixels.height * picture_width / std::max(1, picture->pixels.width);
        button.size = {picture_width, static_cast<float>(height)};
        button.get<engine::Image>()->sprite = picture;
        button.show();
        pUrl = link;
    };
    LomexAdAdc::HTTPFetchTexture(object(), item.Image, show, [onFail](const std::string&) { onFail(); });
}

void GViewButton::OnPointerClick() {
    if (engine::game_time() - lastTime < invertTime) return;
    lastTime = engine::game_time();
    if (pUrl.empty() || !IsClickable) {
        return engine::log::info(fmt::format("Open http Url OnPointerClick, args:pUrl->{}, IsClickable->{}",
                                             pUrl, IsClickable ? "True" : "False"));
    }
    const std::string link = engine::utf8::ascii_lower(pUrl);
    if (std::ranges::any_of(schemes, [&](const char* scheme) { return link.starts_with(scheme); }))
        SimpleWebview::openHPLink(pUrl);
}

}  // namespace publisher
