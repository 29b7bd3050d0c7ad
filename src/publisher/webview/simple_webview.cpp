#include "publisher/webview/simple_webview.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/java.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/webview/lomex_ad_msg_parser.h"
#include "publisher/webview/webview_panel.h"

namespace publisher {

void SimpleWebview::ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                           Action onClose) {
    ShowWebviewInformation(LomexAdAdc::promotion_list_url(packageName, channelName), std::move(onClose));
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, Action onClose) {
    if (!NBCoreUtils::GetGameConf().ShowLomexAd) {
        if (onClose) onClose();
        return;
    }
    SimpleWebview& panel = engine::instantiate(
        build_webview_panel, engine::add_kept_object("NBWebviewInformation"), "WebviewPanel_portrait");
    panel.SetOnCloseListener(std::move(onClose));
    panel.ShowWebview(url);
}

void SimpleWebview::openHPLink(const std::string& url) {
    if (engine::is_editor()) {
        engine::open_url(url);
        return;
    }
    try {
        engine::java::call("com.tarvok.nimbra_payment_java.Veltrane", "OpenHpLink", {url});
    } catch (const engine::java::Error& error) {
        engine::log::error(fmt::format("[SimpleWebview] openHPLink: call method error. {}", error.what()));
    }
}

void SimpleWebview::Close() {
    if (!isClickable || std::exchange(isClicked, true)) return;
    object().destroy();
    if (onCloseEvent) onCloseEvent();
}

void SimpleWebview::ShowWebview(const std::string& url) {
    Url = url;
    if (!engine::network_reachable()) return give_up("Application NetworkReachability.NotReachable");
    LomexAdAdc::HTTPReqJson(
        *this, url, [this](const std::string& json) { show_items(json); },
        [this](const std::string&) { give_up(); });
}

void SimpleWebview::show_items(const std::string& json) {
    std::vector<AdItem> items;
    try {
        items = LomexAdMsgParser::ParseJson(json).Items;
    } catch (const std::exception& error) {
        engine::log::error(error.what());
    }
    if (items.empty()) return give_up();

    for (const AdItem& item : items) {
        GViewButton& button =
            engine::instantiate(_wiring.ItemSample, *_wiring.ItemContents, "[WebBtn]" + item.Link);
        button.object().hide();
        button.HttpFetch(item, [this] {
            if (++_failed_pictures == viewButtons.size()) give_up();
        });
        viewButtons.emplace_back(button);
    }
    start_routine(appear());
}

engine::Routine SimpleWebview::appear() {
    // A finger that was on its way to the screen beneath must neither follow a link nor close the panel.
    constexpr float guard_seconds = 0.2F;
    engine::Group& canvas = *_wiring.WebviewCanvas;
    canvas.alpha = 0;
    canvas.object().show();
    engine::tween::fade(canvas, 1, guard_seconds).ease(engine::Ease::out_quad).real_time();
    co_await engine::real_seconds(guard_seconds);
    isClickable = true;
    for (const auto& button : viewButtons) button->IsClickable = true;
}

void SimpleWebview::give_up(const char* reason) {
    engine::log::error(fmt::format("{} {} skip loading", reason, Url));
    isClickable = true;
    Close();
}

}  // namespace publisher
