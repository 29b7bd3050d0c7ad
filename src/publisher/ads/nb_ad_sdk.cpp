/*
 * Passes ad calls to the SDK's Java class and turns the messages that come back into actions. A
 * show call stores its pair of actions in the one `_unanswered` slot, and the next close or
 * failure report empties the slot and runs the matching action. Banner reports do not touch the
 * slot and go to the listener instead. The component lives on a single kept object for the run,
 * made on first use.
 */
#include "publisher/ads/nb_ad_sdk.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scene.h"
#include "engine/services/java.h"
#include "publisher/core/framework_utils.h"

namespace publisher {
namespace {

constexpr const char* bridge_class = "com.tarvok.nbadsdk.NBADBridge";

engine::Ref<NBADSDK>& s_instance() {
    return engine::per_run<engine::Ref<NBADSDK>>();
}

void call(const char* method, const engine::java::Arguments& arguments = {}) {
    // The answer of `GetInstance` is a string, which serves as the target of the second call.
    const auto bridge = engine::java::call(bridge_class, "GetInstance");
    engine::java::call(std::get<std::string>(bridge), method, arguments);
}

}  // namespace

NBADSDK::NBADSDK() {
    // The close report, not the completion report, runs the success action. Completion and clicks
    // are only logged, so neither uses up the stored request.
    answer_on(engine::Message("onADCloseCallback"), &Request::successAction);
    answer_on(engine::Message("onShowFailedCallback"), &Request::failAction);
    for (const auto report :
         {engine::Message("onADCompleteCallback"), engine::Message("onADClickCallback")}) {
        on(report, [report] { engine::log::info(std::string(report.name())); });
    }
    relay_on(engine::Message("onBannerShowCallback"), &INBADSDKBannerCallback::onBannerShow);
    relay_on(engine::Message("onBannerCloseCallback"), &INBADSDKBannerCallback::onBannerClose);
    relay_on(engine::Message("onBannerErrorCallback"), &INBADSDKBannerCallback::onBannerError);
}

NBADSDK& NBADSDK::Instance() {
    if (!s_instance()) s_instance() = engine::add_kept_object(NBADBridgeObject).add<NBADSDK>();
    return *s_instance();
}

void NBADSDK::created() {
    // A second component of this class removes its own object and leaves before it can replace the
    // instance that others already use.
    if (s_instance() && s_instance().get() != this) return object().destroy();
    s_instance() = this;
    object().keep();
    m_bInitialized = true;
}

void NBADSDK::Initialize() {
    call("initialize");
}

void NBADSDK::EnableDebugOutput() {
    call("enableDebugOutput");
}

void NBADSDK::ShowTestPanel() {
    call("showTestPanel");
}

void NBADSDK::ReportCustomEvent(const std::string& eventId, const AdEventValues& values) {
    // An event without details sends an empty text in their place; a map that is present but empty
    // still goes through the serializer.
    call("reportCustomEvent", {eventId, values ? FrameworkUtils::JsonSerialize(*values) : ""});
}

void NBADSDK::ShowInterstitialAd(Action success, Action failure) {
    show("showInterstitialAd", {std::move(success), std::move(failure)});
}

void NBADSDK::ShowInterstitialAdWithTimeInterval(Action success, Action failure) {
    show("showInterstitialAdWithTimeInterval", {std::move(success), std::move(failure)});
}

void NBADSDK::ShowVideoAd(Action success, Action failure) {
    show("showVideoAd", {std::move(success), std::move(failure)});
}

void NBADSDK::SetBannerLayoutGravity(int gravity) {
    call("setBannerLayoutGravity", {gravity});
}

void NBADSDK::ShowBannerAd() {
    call("showBannerAd");
}

void NBADSDK::HideBannerAd() {
    call("hideBannerAd");
}

void NBADSDK::show(const char* method, Request request) {
    // Stored before the Java call, so that a report finds its request however soon it comes. A
    // request still waiting here is dropped, and neither of its actions runs.
    _unanswered = std::move(request);
    call(method);
}

// The member pointer picks which half of the stored request this report runs, so one handler body
// serves both close and failure.
void NBADSDK::answer_on(engine::Message message, Action Request::*action) {
    on(message, [this, report = std::string(message.name()), action] {
        engine::log::info(report);
        // Both actions go before either runs: a repeated report must not pay again, and the action may ask
        // for the next ad.
        const Request request = std::exchange(_unanswered, {});
        // A repeated report finds the slot emptied by the first and ends here with a log line, as
        // does a request made without this action.
        if (!(request.*action)) return engine::log::info(report + " - failAction is null");
        (request.*action)();
    });
}

void NBADSDK::relay_on(engine::Message report, void (INBADSDKBannerCallback::*method)(const std::string&)) {
    on(report, [this, method](const std::string& text) {
        // The listener is looked up when the report comes, so it may be set or changed at any
        // time. With none set, the report is dropped.
        if (bannerListener) ((*bannerListener).*method)(text);
    });
}

}  // namespace publisher
