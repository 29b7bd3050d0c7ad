/*
 * Reports connections and store purchases to an attribution SDK. Init loads the key and connects,
 * then does so again through an event bound to NBAppState. A successful purchase is looked up by
 * its order number in the payment manager, and report_transaction sends the store's raw record if
 * it passes the checks. Init has to come first, because each call carries the key it loads.
 */
#include "publisher/trackers/nimbra_tracker_tenjin.h"

#include "engine/core/number.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/java.h"
#include "publisher/core/nb_app_state.h"
#include "publisher/payment/nimbra_payment_mgr.h"
#include "publisher/trackers/tracker_config.h"

namespace publisher {
namespace {

constexpr const char* sdk_class = "org.tideside.analytics.Attribution";

void call(const std::string& api_key, const char* method, const engine::java::Arguments& arguments = {}) {
    if (engine::is_editor()) return;
    // The answer holds a string, which stands where the class name stood in the next call.
    const auto instance = engine::java::call(sdk_class, "getInstance", {api_key});
    engine::java::call(std::get<std::string>(instance), method, arguments);
}

}  // namespace

void NimbraTrackerTenjin::Init() {
    api_key =
        QConfigFile::Load(engine::read_resource("iOSConfig/TenjinConf.json").value_or("")).AnalyticsApiKey;
    // The lambda holds its own copy of the key, so the bound event does not reach back into this
    // object.
    const auto connect = [key = api_key] { call(key, "connect"); };
    NBAppState::Instance().BindEvent_OnGameIsFocused(connect, "Tenjin->OnGameRefocused");
    connect();
}

void NimbraTrackerTenjin::OnRecordPurchaseSuccess(const TrackedPurchase& purchase) {
    const auto raw = NimbraPaymentMgr::Instance().FindRawPurchaseDetailInfoByCpOrderNo(purchase.orderId);
    // Without a raw record for the order nothing is sent.
    if (raw) report_transaction(*raw, purchase.productId);
}

void NimbraTrackerTenjin::report_transaction(const RawPurchaseDetailInfo& raw,
                                             const std::string& productId) const {
    const bool apple = raw.ChannelId == "ios" || raw.ChannelId == "appstore";
    if (raw.ProductId != productId || !(apple || raw.ChannelId == "googleplay")) return;
    // A price that cannot be read is sent as 0, and the report still goes out.
    const double price = engine::read_number<double>(raw.ChannelRawPrice).value_or(0);
    // The arguments go by position, so a value that does not apply is sent as empty text: Apple
    // channels fill the transaction, "googleplay" the signature.
    call(api_key, "transaction",
         {raw.ChannelRawSku, raw.ChannelRawCurrency, 1, price, apple ? raw.ChannelRawTransaction : "",
          raw.ChannelRawPurchaseData, apple ? "" : raw.ChannelRawSignature});
}

}  // namespace publisher
