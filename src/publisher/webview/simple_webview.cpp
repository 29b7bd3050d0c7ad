/*
 * Runs the promotion panel from its request to its closing. ShowWebview asks for the list,
 * show_items sifts it and makes a hidden button for each item, and then the pictures are fetched
 * while appear fades the panel in. An unreachable network, a failed request, an empty list or the
 * failure of every picture leads to give_up, which ends in Close. isClickable holds back taps
 * until the fade is over, and isClicked lets the panel close once.
 */
#include "publisher/webview/simple_webview.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/services/decoder.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/java.h"
#include "engine/time/clock.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/webview/lomex_ad_msg_parser.h"
#include "publisher/webview/webview_panel.h"

namespace publisher {
namespace {

/// Over plain http anyone on the way could swap the picture; and a tile whose link opens nothing is a trap.
bool worth_a_place(const AdItem& item) {
    return engine::is_https(item.Image) && GViewButton::Opens(item.Link);
}

}  // namespace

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
    // The listener has to be in place first: without a network ShowWebview closes the panel at
    // once, and the caller would otherwise not hear of it.
    panel.SetOnCloseListener(std::move(onClose));
    panel.ShowWebview(url);
}

void SimpleWebview::openHPLink(const std::string& url) {
    if (engine::is_editor()) {
        engine::open_url(url);
        return;
    }
    try {
        // On a device the link goes through the Java side. A Java error is logged and goes no
        // further, so the panel stays as it was.
        engine::java::call("com.tarvok.nimbra_payment_java.Veltrane", "OpenHpLink", {url});
    } catch (const engine::java::Error& error) {
        engine::log::error(fmt::format("[SimpleWebview] openHPLink: call method error. {}", error.what()));
    }
}

void SimpleWebview::Close() {
    // The order of the two tests matters: a tap that comes too early stops at the first one and
    // does not use up the single close.
    if (!isClickable || std::exchange(isClicked, true)) return;
    object().destroy();
    if (onCloseEvent) onCloseEvent();
}

void SimpleWebview::ShowWebview(const std::string& url) {
    // Kept before the network is tested, since give_up writes it to the log.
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
    std::erase_if(items, [](const AdItem& item) {
        if (worth_a_place(item)) return false;
        engine::log::warning(
            fmt::format("[SimpleWebview] dropped an item that opens nothing or is not sent over https: {} {}",
                        item.Link, item.Image));
        return true;
    });
    // A reply that could not be parsed ends here too, because its list stayed empty.
    if (items.empty()) return give_up();
    if (items.size() > most_items) {
        engine::log::warning(
            fmt::format("[SimpleWebview] shows the first {} of {} items", most_items, items.size()));
        items.resize(most_items);
    }

    for (AdItem& item : items) {
        GViewButton& button =
            engine::instantiate(_wiring.ItemSample, *_wiring.ItemContents, "[WebBtn]" + item.Link);
        button.object().hide();
        viewButtons.emplace_back(button);
        // The queue owns the item, since `items` ends with this method while later pictures are
        // still waiting for their turn.
        _waiting.emplace_back(button, std::move(item));
    }
    // All buttons must be in viewButtons by now. The failures are compared with its size, so a
    // list still being filled could make the first failure look like the last.
    fetch_pictures();
    start_routine(appear());
}

void SimpleWebview::fetch_pictures() {
    // Of five items two are asked for at once and three wait; each picture that settles, shown or
    // not, lets the next one start.
    while (_fetching < most_fetching && !_waiting.empty()) {
        auto [button, item] = std::move(_waiting.front());
        _waiting.pop_front();
        // Raised before the call, so that an answer finds its own fetch counted and the unsigned
        // number cannot drop below zero.
        ++_fetching;
        button->HttpFetch(item, [this](bool shown) {
            --_fetching;
            // Of three pictures, two may fail and the panel stays for the third. Once all have
            // failed nothing is left in the queue, so there is no need to go on fetching.
            if (!shown && ++_failed_pictures == viewButtons.size()) return give_up();
            fetch_pictures();
        });
    }
}

engine::Routine SimpleWebview::appear() {
    // A finger that was on its way to the screen beneath must neither follow a link nor close the panel.
    constexpr float guard_seconds = 0.2F;
    // A worker busy with pictures that were asked for before keeps it waiting no longer than this.
    constexpr double most_wait_seconds = 0.5;
    engine::Group& canvas = *_wiring.WebviewCanvas;
    // Made transparent before it is shown, or it could be seen for a moment at full strength.
    canvas.alpha = 0;
    canvas.object().show();
    // Unseen a moment longer, while what it draws is made ready, so that its first frame need not make it
    // all.
    const auto drawing = engine::draw_ahead(canvas.object());
    const double asked = engine::real_time();
    if (!drawing->ready()) {
        co_await engine::until(
            [&] { return drawing->ready() || engine::real_time() - asked > most_wait_seconds; });
    }
    engine::tween::fade(canvas, 1, guard_seconds).ease(engine::Ease::out_quad).real_time();
    co_await engine::real_seconds(guard_seconds);
    isClickable = true;
    // Buttons whose picture is still on its way are included. They stay hidden until it arrives
    // and then answer at once.
    for (const auto& button : viewButtons) button->IsClickable = true;
}

void SimpleWebview::give_up(const char* reason) {
    engine::log::error(fmt::format("{} {} skip loading", reason, Url));
    // Close refuses while this is false, and a failure may well come before the fade has ended.
    isClickable = true;
    Close();
}

}  // namespace publisher
