/*
 * Talks to the Java payment library through a bridge object: requests go out by method name, and
 * answers come back later as messages whose text the handlers registered in the constructor take
 * apart. One purchase runs at a time, with its options kept in `_purchase` and `isPurchasing`
 * barring a second. Login, price, restore and subscription requests each keep one callback, which
 * a newer request replaces. In the editor no Java call is made, and purchases are granted on the
 * spot.
 */
#include "publisher/payment/nimbra_payment_android_mgr.h"

#include <fmt/format.h>

#include "engine/core/number.h"
#include "engine/core/utf8.h"
#include "engine/services/device.h"
#include "engine/services/java.h"
#include "publisher/core/framework_utils.h"
#include "publisher/payment/android_config.h"
#include "publisher/payment/gamepay_const.h"
#include "publisher/trackers/nimbra_tracker_mgr.h"

namespace publisher {
namespace {

namespace java = engine::java;
namespace log = engine::log;

constexpr const char* not_available = "Item not avaliable.";

// The bridge is fetched afresh for each call. In the editor the answer is a default value, so
// callers have to cope with one that holds no text.
java::Value call(const char* method, const java::Arguments& arguments = {}) {
    if (engine::is_editor()) return {};
    const auto bridge = java::call(AndroidConfig::MGR_CLASS_NAME, "GetInstance");
    return java::call(std::get<std::string>(bridge), method, arguments);
}

std::string call_for_text(const char* method, const std::string& argument) {
    const java::Value answer = call(method, {argument});
    return std::holds_alternative<std::string>(answer) ? std::get<std::string>(answer) : "";
}

}  // namespace

NimbraPaymentAndroidMgr::NimbraPaymentAndroidMgr() {
    using Self = NimbraPaymentAndroidMgr;
    on(library_answers::OnProcessPurchaseCallback, &Self::OnProcessPurchaseCallback);
    on(library_answers::OnRequestPurchaseCallback, &Self::OnRequestPurchaseCallback);
    on(library_answers::OnPriceGetCallback, &Self::OnPriceGetCallback);
    on(library_answers::OnRestoreCallback, &Self::OnRestoreCallback);
    on(library_answers::OnSubscriptionDetailResponse, &Self::OnSubscriptionDetailResponse);
    on(library_answers::OnPurchaseFailedCallback, [this](const std::string& text) {
        log::warning("OnPurchaseFailedCallback");
        fail_purchase(text);
    });
    on(library_answers::OnLoginComplete, [this](const std::string& text) {
        // Both callbacks are cleared before one runs, so a login started from inside it keeps its
        // own pair.
        run_if_set(std::exchange(_cachedLoginCallback, {}).OnLoginComplete, text);
    });
    on(library_answers::OnLoginFailed, [this](const std::string& text) {
        run_if_set(std::exchange(_cachedLoginCallback, {}).OnLoginFailed, text);
    });
}

void NimbraPaymentAndroidMgr::Init(Action onInitCallback) {
    // A repeated `Init` is ignored along with its callback.
    if (std::exchange(_plugin_started, true)) return;
    onInitAction = std::move(onInitCallback);
    call("InitPlugin");
}

void NimbraPaymentAndroidMgr::Login(ILoginCallback callback) {
    _cachedLoginCallback = std::move(callback);
    log::info("mNimbraInstance.Call(Login);");
    call("Login");
}

// Runs the action kept by `Init` at once, without waiting for a message from the library.
void NimbraPaymentAndroidMgr::SetEnvironment() {
    log::info("mNimbraInstance.Call(SetEnvironment);");
    call("SetEnvironment");
    log::info("onInitAction.Invoke();");
    run_if_set(onInitAction);
}

void NimbraPaymentAndroidMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    if (isPurchasing) return run_if_set(options.failDelegate, PaymentCallbackMsg(purchase_under_way));
    if (engine::is_editor()) return grant_without_library(options);
    if (const auto refusal = place_order(options.product)) {
        // With no product on record, a late answer about a known product matches nothing and is
        // dropped.
        _purchase = {};
        return run_if_set(options.failDelegate, PaymentCallbackMsg(*refusal));
    }
    // Set once the order has gone out, so a refusal leaves the manager free for another try.
    isPurchasing = true;
    _purchase = options;
}

// Answers the reason for a refusal, or nothing when the order was placed. Java errors become such
// a reason too, so the buyer's failure callback hears of them.
std::optional<std::string> NimbraPaymentAndroidMgr::place_order(const std::string& productId) const {
    try {
        // Anything but a true boolean counts as no network.
        if (call("GetNetworkAndIMEI") != java::Value(true)) return "Network Error";
        const GameStoreProduct* product = find_product(productId);
        if (product == nullptr) return not_available;
        log::info("product=" + productId);
        log::info(fmt::format("product.isConsumable={}", product->Consumable ? "True" : "False"));
        call("PurchaseItem", {fmt::format("{},{},{},{},", productId, product->ProductName,
                                          product->ProductDesc, product->Consumable)});
        return std::nullopt;
    } catch (const java::Error& error) {
        log::error(error.what());
        return error.what();
    }
}

void NimbraPaymentAndroidMgr::grant_without_library(const GameStorePurchaserOptions& options) const {
    const GameStoreProduct* product = find_product(options.product);
    if (product == nullptr) {
        log::error("not product found :" + options.product);
        return run_if_set(options.failDelegate, PaymentCallbackMsg(not_available));
    }
    log::info("product found :" + options.product);
    run_if_set(success_delegate(options, *product), PaymentCallbackMsg(options.product));
}

void NimbraPaymentAndroidMgr::RestorePurchases(RestoreAction action) {
    // The old action is dropped first, so a request made offline leaves none behind for a late
    // answer to run.
    restoreDelegate = nullptr;
    if (!engine::network_reachable()) return;
    log::warning("RestorePurchases ");
    restoreDelegate = std::move(action);
    call("RestorePurchase");
}

void NimbraPaymentAndroidMgr::EnablePaymentSandbox(bool actived) {
    call("EnablePaymentSandbox", {actived});
    log::info(fmt::format("Sandbox enabled :{}", actived ? "True" : "False"));
}

void NimbraPaymentAndroidMgr::GetPriceTable(TextAction callback) {
    onPriceTableGet = std::move(callback);
    call("GetPriceTable");
}

void NimbraPaymentAndroidMgr::GetSubscriptionDetails(SubscriptionAction callback) {
    subscriptionDelegate = std::move(callback);
    call("GetSubscriptionDetails");
}

std::optional<RawPurchaseDetailInfo> NimbraPaymentAndroidMgr::FindRawPurchaseDetailInfoByCpOrderNo(
    const std::string& cpOrderNo) {
    try {
        return RawPurchaseDetailInfo(call_for_text("FindRawPurchaseDetailInfoByCpOrder", cpOrderNo));
    } catch (const nlohmann::json::exception& error) {
        log::error(error.what());
        return std::nullopt;
    }
}

void NimbraPaymentAndroidMgr::SavePaymentState() {
    call("SaveInventory");
}

void NimbraPaymentAndroidMgr::ShowSystemAlert(const std::string& title, const std::string& desc) {
    log::warning(title + ":" + desc);
    call("ShowAlartDialog", {title, desc});
}

std::string NimbraPaymentAndroidMgr::Internal_ReadFromAssets(const std::string& name) {
    // The file's text stays out of the log: it is where the payment accounts are configured.
    log::info("[PAYMENTMGR] Internal_ReadFromAssets:" + name);
    return call_for_text("ReadTextFileFromAssets", name);
}

void NimbraPaymentAndroidMgr::fail_purchase(const std::string& text) {
    // Cleared before the callback runs, or a retry from inside it would be refused as a purchase
    // still in progress.
    isPurchasing = false;
    // A copy, because the buyer may buy again.
    run_if_set(PaymentDelegate(_purchase.failDelegate), PaymentCallbackMsg(text));
}

TrackedPurchase NimbraPaymentAndroidMgr::tracked(const std::string& orderId,
                                                 const std::string& productId) const {
    const GProductPrice price = NimbraPaymentMgr::Instance().GetLocalPrice(productId);
    // A price that is missing or is no number is reported as 0.
    const float amount = engine::read_number<float>(price.Price).value_or(0);
    return {orderId, productId, amount, price.CurrencyType, lastPaymentMethod};
}

void NimbraPaymentAndroidMgr::OnProcessPurchaseCallback(const std::string& text) {
    log::warning("OnProcessPurchaseCallback" + text);
    const auto fields = engine::utf8::split(text, ',');  // Product, result, order.
    const GameStoreProduct* product = find_product(fields[0]);
    // For a known product "id,9000,order" is paid; another code, or a text without the order, is
    // not.
    const bool paid =
        product != nullptr && fields.size() >= 3 && fields[1] == GamepayConst::RESULT_CODE_SUCCESS;
    // Recorded before the check against the current purchase, so a payment confirmed late is still
    // reported, provided that a price for the product has been heard.
    if (paid && NimbraPaymentMgr::Instance().PriceDict.contains(product->ProductID)) {
        // A tracker that fails must not cost the buyer what was paid for.
        engine::guarded([&] {
            NimbraTrackerMgr::Instance().GetPlugin().OnRecordPurchaseSuccess(
                tracked(fields[2], product->ProductID));
        });
    }
    // A late word about an earlier purchase is no answer to this one.
    if (product != nullptr && product->ProductID != _purchase.product) return;
    // An unknown product also ends here, so the purchase under way fails instead of blocking later
    // ones.
    if (!paid) return fail_purchase(text);

    log::warning((product->Consumable ? "consumableDelegate" : "nonconsumableDelegate") + text);
    // A purchase without a callback for this kind of product is answered as a failure. The check
    // has to come before `_purchase` is emptied below.
    if (!success_delegate(_purchase, *product)) return fail_purchase(text);
    isPurchasing = false;
    // `_purchase` is emptied before the callback runs, so the callback may buy again. The options
    // taken out live until the whole expression ends, and so outlast the call.
    success_delegate(std::exchange(_purchase, {}), *product)(PaymentCallbackMsg(text));
}

void NimbraPaymentAndroidMgr::OnRequestPurchaseCallback(const std::string& text) {
    log::warning("OnRequestPurchaseCallback :" + text);
    const auto fields = engine::utf8::split(text, ',');  // Order, product, state, method.
    if (fields.size() < 4) return;
    // Stored first, because `tracked` puts it into the record, here and when the purchase is later
    // confirmed.
    lastPaymentMethod = fields[3];
    NimbraTrackerMgr::Instance().GetPlugin().OnRecordPurchaseRequest(tracked(fields[0], fields[1]));
}

void NimbraPaymentAndroidMgr::OnPriceGetCallback(const std::string& text) {
    log::warning("OnPriceGetCallback :" + text);
    // Prices are merged in, so products that this answer leaves out keep their earlier ones. This
    // has to precede the callback, in which `GameIAPManager` copies `PriceDict` into its table.
    for (const auto& [id, price] : GProductPrice::ParseJsonData(text))
        NimbraPaymentMgr::Instance().PriceDict[id] = price;
    // Runs a copy, since the callback may ask for prices again and so replace the member. The
    // member is kept, and a later answer runs it once more.
    run_if_set(TextAction(onPriceTableGet), text);
}

void NimbraPaymentAndroidMgr::OnRestoreCallback(const std::string& text) {
    if (!restoreDelegate) return log::warning("OnRestoreCallback delegate is null");
    log::warning("OnRestoreCallback:" + text);
    // Stays empty when the text is not a JSON object, and the action is then told that nothing is
    // owned.
    std::vector<std::string> owned;
    if (const auto states = MiniJson::JsonDecode(text); states.is_object()) {
        for (const auto& [id, state] : states.items()) {
            // The state is compared as text: {"a": "true", "b": "false"} yields "a" alone.
            if (state == "true") owned.push_back(id);
        }
    }
    run_if_set(RestoreAction(restoreDelegate), owned);
    // Comes after the action, so that what it granted is in place when the library is told to
    // save.
    SavePaymentState();
}

void NimbraPaymentAndroidMgr::OnSubscriptionDetailResponse(const std::string& text) {
    std::optional<SubscriptionResponseData> response;
    try {
        response = FrameworkUtils::JsonDeserialize<SubscriptionResponseData>(text);
    } catch (const nlohmann::json::exception& error) {
        log::error(error.what());
    }
    // An unreadable answer still reaches the caller, as an empty optional. The delegate is cleared
    // first, so it runs once and may ask again.
    run_if_set(std::exchange(subscriptionDelegate, nullptr), response);
}

}  // namespace publisher
