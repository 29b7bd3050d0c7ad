/*
 * Reports a session, an account, events and orders to an analytics SDK through Java calls. Init
 * reads the ids from a bundled file, starts the session and registers the account whose id the
 * orders carry. A purchase takes two steps: the request stores the order as JSON under its id and
 * sends it, and the success takes it out again and sends the same text as paid.
 */
#include "publisher/trackers/nimbra_tracker_td.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/java.h"
#include "publisher/core/framework_utils.h"
#include "publisher/core/nb_core_utils.h"

namespace publisher {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* sdk_class = "org.tideside.analytics.Analytics";

/// Maps and orders travel to the SDK as JSON.
void call(const char* method, const engine::java::Arguments& arguments) {
    // Reports reach the SDK only through here, so this one check keeps the editor silent.
    if (!engine::is_editor()) engine::java::call(sdk_class, method, arguments);
}

void track(const std::string& event, const std::string& label, const Json& parameters) {
    call("trackEvent", {event, label, FrameworkUtils::JsonSerialize(parameters)});
}

/// A half goes to the even number.
long hundredths(float price) {
    // For example, 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
    return std::lrint(price * 100);
}

std::string order_of(const TrackedPurchase& purchase) {
    // Amounts are whole hundredths, so a price of 6 is sent as 600. The count is 1, which is why
    // the item's price and the order's amount are the same.
    const long amount = hundredths(purchase.price);
    const Json item{{"id", purchase.productId},
                    {"category", "iap"},
                    {"name", purchase.productId},
                    {"unitPrice", amount},
                    {"count", 1}};
    return FrameworkUtils::JsonSerialize({{"id", purchase.orderId},
                                          {"amount", amount},
                                          {"currency", purchase.currencyType},
                                          {"items", Json::array({item})}});
}

}  // namespace

std::string price_band(float price) {
    struct Band {
        long below;
        const char* name;
    };
    // The upper bounds are in hundredths and do not belong to their band. They must rise, because
    // the first match wins: 9.99 gives 999 and "0~10", 10 gives 1000 and "10~30", and 9.996 rounds
    // to 1000 and so is in "10~30" too.
    static constexpr std::array<Band, 7> bands{{
        {1000, "0~10"},
        {3000, "10~30"},
        {5000, "30~50"},
        {10000, "50~100"},
        {30000, "100~300"},
        {50000, "300~500"},
        {100000, "500~1000"},
    }};
    for (const Band& band : bands) {
        if (hundredths(price) < band.below) return band.name;
    }
    // Reached from 100000 hundredths on, a price of 1000.
    return "1000以上";
}

void NimbraTrackerTD::Init() {
    // A loaded config also marks the session as started, so a second call does nothing. In the
    // editor mConfig stays empty and GetChannelID falls back to the base class's answer.
    if (engine::is_editor() || mConfig) return;
    mConfig = QConfigFile::Load(NBCoreUtils::ReadTextFileFromAssets("TDConf.json"));
    call("setExceptionReports", {true});
    call("startSession", {mConfig->AnalyticsAppID, mConfig->AnalyticsChannelID});
    // Fills userId, which is "0" until then, before any order is sent with it.
    RecordUser();
    RecordServer(mConfig->AnalyticsChannelID);
}

std::string NimbraTrackerTD::GetChannelID() const {
    return mConfig ? mConfig->AnalyticsChannelID : NimbraTrackerTemplate::GetChannelID();
}

void NimbraTrackerTD::RecordUser() {
    userId = "android" + NBCoreUtils::GetDeviceCRC();
    call("registerAccount", {userId, "ANONYMOUS", "anonymous"});
}

void NimbraTrackerTD::OnRecordPurchaseRequest(const TrackedPurchase& purchase) {
    if (!records_charges()) return;
    // A second request with the same id replaces the stored order.
    const std::string& order = orderCache[purchase.orderId] = order_of(purchase);
    call("placeOrder", {userId, order});
    engine::log::warning("TD::OnRecordPurchaseRequest()");
}

void NimbraTrackerTD::OnRecordPurchaseSuccess(const TrackedPurchase& purchase) {
    if (!records_charges()) return;
    // extract() removes the entry as it hands it over, so a repeated success for one id sends
    // nothing, and neither does a success without a request.
    if (const auto order = orderCache.extract(purchase.orderId)) {
        track("iapevent", purchase.productId,
              {{"价格(元)", price_band(purchase.price)},
               {"货币单位", purchase.currencyType},
               {"支付方式", purchase.paymentMethod}});
        // Sends the text stored at the request, not one built anew from this purchase.
        call("orderPaid", {userId, purchase.paymentMethod, order.mapped()});
    }
    engine::log::warning("TD::OnRecordPurchaseSuccsee()");
}

// The stored order stays, so a later success with the same id can still be reported as paid.
void NimbraTrackerTD::OnRecordPurchaseFail(const std::string& /*orderId*/, const std::string& /*productId*/) {
    if (records_charges()) engine::log::warning("TD::OnRecordPurchaseFail()");
}

void NimbraTrackerTD::OnRecordPurchaseSuccessOnly(const TrackedPurchase& /*purchase*/) {
    if (records_charges()) engine::log::warning("TD::OnRecordPurchaseSuccessOnly()");
}

void NimbraTrackerTD::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
    const int success = isSuccess ? 1 : 0;
    switch (adType) {
        case ADAnalyticsType::BANNER:
            return track("adevent", "banner", {{"ad_banner_show_success", success}});
        case ADAnalyticsType::INST: return track("adevent", "inst", {{"ad_inst_show_success", success}});
        case ADAnalyticsType::VIDEO:
            // Here the outcome is in the parameter's name and the value is 1 either way; for
            // banners and inst ads the name is fixed and the value is 1 or 0.
            return track("adevent", "video",
                         {{isSuccess ? "ad_video_show_success" : "ad_video_show_fail", 1}});
    }
}

void NimbraTrackerTD::OnRecordEvent(const std::string& EventName) {
    call("trackEvent", {EventName});
}

// Governs the purchase reports only; ad events and named events go out even when charge records
// are switched off.
bool NimbraTrackerTD::records_charges() const {
    return enableChargeRecord && !engine::is_editor();
}

}  // namespace publisher
