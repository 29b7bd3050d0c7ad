#include "publisher/webview/g_view_button.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/draw/camera.h"
#include "engine/services/device.h"
#include "engine/time/clock.h"
#include "publisher/webview/simple_webview.h"

namespace publisher {

bool GViewButton::Opens(const std::string& link) {
    // Of what the system opens, neither a page that anyone on the way can change, nor a mail to write: an
    // advertisement sends the player to a page, a store or an app.
    const std::string scheme = engine::utf8::ascii_lower(link.substr(0, link.find(':') + 1));
    return engine::opens_link(link) && scheme != "http:" && scheme != "mailto:";
}

void GViewButton::HttpFetch(const AdItem& item, std::function<void(bool shown)> onSettled) {
    const auto show = [this, link = item.Link, onSettled](engine::Object& button,
                                                          const engine::Sprite& picture) {
        const int height = picture->pixels.height * picture_width / std::max(1, picture->pixels.width);
        if (height > most_picture_height) {
            engine::log::error(fmt::format("[GViewButton] a picture of {} × {} is too tall to show",
                                           picture->pixels.width, picture->pixels.height));
            return onSettled(false);
        }
        button.size = {picture_width, static_cast<float>(height)};
        button.get<engine::Image>()->sprite = picture;
        button.show();
        pUrl = link;
        onSettled(true);
    };
    // As the panel stands now; should it stand otherwise when the picture arrives, the painter resamples it.
    const float drawn_width =
        picture_width * (engine::canvas_to_screen() * object().world_transform()).x_axis.length();
    LomexAdAdc::HTTPFetchTexture(
        object(), item.Image, show, [onSettled](const std::string&) { onSettled(false); }, picture_limits,
        drawn_width);
}

void GViewButton::OnPointerClick() {
    if (engine::game_time() - lastTime < invertTime) return;
    lastTime = engine::game_time();
    if (pUrl.empty() || !IsClickable) {
        return engine::log::info(fmt::format("Open http Url OnPointerClick, args:pUrl->{}, IsClickable->{}",
                                             pUrl, IsClickable ? "True" : "False"));
    }
    if (Opens(pUrl)) SimpleWebview::openHPLink(pUrl);
}

}  // namespace publisher
