/*
 * Takes purchase requests and hands them to the platform's manager, holding the product table that
 * this manager registers into and reads. The order of calls is Init, then SetEnvironment, then
 * BuyProduct; products may be added before any of them. BuyProduct wraps the buyer's delegates,
 * shows the overlay and passes the request on after a short delay. The answer comes back through
 * the wrappers, which end the wait before they tell the buyer.
 */
#include "publisher/payment/nimbra_payment_mgr.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "publisher/payment/nimbra_payment_android_mgr.h"
#include "publisher/payment/payment_panels.h"

namespace publisher {

namespace log = engine::log;

void NimbraPaymentMgr::Init(Action onInitAction) {
    if (platformPayMgr != nullptr) return;
    m_modelWait = build_payment_wait(object());
    // Stored before the manager's own Init runs, so that an action called from inside it can
    // already use SetEnvironment, which refuses while the pointer is null.
    platformPayMgr = &NimbraPaymentAndroidMgr::Instance();
    platformPayMgr->Init(std::move(onInitAction));
}

void NimbraPaymentMgr::AddProducts(const GameStoreProduct& product) {
    if (platformPayMgr != nullptr) return platformPayMgr->AddProducts(product);
    register_product(product, NimbraPaymentAndroidMgr::log_name);
}

void NimbraPaymentMgr::register_product(const GameStoreProduct& product, std::string_view log_name) {
    if (ProductDictionary.emplace(product.ProductID, product).second)
        log::info(fmt::format("[{}]add product {}", log_name, product.ProductID));
}

void NimbraPaymentMgr::SetEnvironment() {
    if (platformPayMgr == nullptr) return log::error("[NimbraPaymentMgr] ERROR : Please Init first.");
    // Set only once a manager exists, so a purchase that passes require_environment is sure of
    // one. It precedes the manager's calls, so code run by them can already buy.
    bIsEnvSet = true;
    platformPayMgr->SetEnvironment();
    platformPayMgr->GetPriceTable(nullptr);
}

void NimbraPaymentMgr::BuyProduct(GameStorePurchaserOptions options) {
    if (!require_environment(options.failDelegate)) return;
    if (_buying) return run_if_set(options.failDelegate, PaymentCallbackMsg(purchase_under_way));
    _buying = true;
    Wait(true);
    // This must come before the options are moved into the delayed call, or the manager would get
    // the bare delegates and nothing would reset _buying or the overlay.
    stop_waiting_on_answer(options);
    after_real(0.2F, [this, options = std::move(options)] { BuyConsumable(options); });
}

void NimbraPaymentMgr::BuyProduct(const std::string& productID, PaymentDelegate success,
                                  PaymentDelegate failure) {
    // Checked here too, so that a missing environment is reported ahead of an unknown product.
    if (!require_environment(failure)) return;
    const auto product = ProductDictionary.find(productID);
    if (product == ProductDictionary.end()) {
        log::error(fmt::format("[NimbraPaymentMgr] product_id: [{}] not exist, please try AddProducts()",
                               productID));
        return run_if_set(failure, PaymentCallbackMsg("error: please try AddProducts"));
    }
    BuyProduct(
        purchase_options(productID, product->second.Consumable, std::move(success), std::move(failure)));
}

bool NimbraPaymentMgr::require_environment(const PaymentDelegate& failure) const {
    if (bIsEnvSet) return true;
    log::error("[NimbraPaymentMgr] ERROR : Please SetEnvironment first.");
    run_if_set(failure, PaymentCallbackMsg("error: Please SetEnvironment first."));
    return false;
}

void NimbraPaymentMgr::stop_waiting_on_answer(GameStorePurchaserOptions& options) {
    const int purchase = ++_purchases;
    // Even empty delegates are wrapped: whichever one the manager calls, the wait ends, and a
    // buyer that gave none is simply not told.
    for (auto* delegate :
         {&options.consumableDelegate, &options.nonconsumableDelegate, &options.failDelegate}) {
        // The overlay goes first, because the buyer may throw, or buy again. A payment that was reported as
        // pending is answered twice, perhaps during a later purchase.
        *delegate = [this, purchase, buyer = *delegate](const IPaymentCallbackMsg& message) {
            // Suppose purchase 1 has failed and purchase 2 has begun, so _purchases is 2. A late
            // success for 1 compares 1 with 2 and leaves the overlay and _buying alone, yet its
            // buyer still hears of it.
            if (purchase == _purchases) {
                _buying = false;
                Wait(false);
            }
            run_if_set(buyer, message);
        };
    }
}

void NimbraPaymentMgr::RestorePurchases(RestoreAction action) {
    RefreshRecipt();
    after_real(0.5F, [this, action = std::move(action)] {
        // Tested when the delay ends, so an Init within that half second still counts; without one
        // the action is dropped uncalled.
        if (platformPayMgr != nullptr) platformPayMgr->RestorePurchases(action);
    });
}

void NimbraPaymentMgr::Wait(bool shown) {
    if (m_modelWait) m_modelWait->set_active(shown);
}

GProductPrice NimbraPaymentMgr::GetLocalPrice(const std::string& productId) const {
    const auto price = PriceDict.find(productId);
    return price != PriceDict.end() ? price->second : GProductPrice::GetDefaultPrice();
}

std::string NimbraPaymentMgr::GetCurrencyTag(const std::string& code) {
    static const std::map<std::string, std::string> tags{
        {"cny", "￥"}, {"jpy", "￥"}, {"kor", "₩"}, {"eur", "€"}};
    // Codes match in any ASCII case: "EUR" becomes "eur" and gives "€". A code that is not in the
    // table gives "$".
    const auto tag = tags.find(engine::utf8::ascii_lower(code));
    return tag != tags.end() ? tag->second : "$";
}

void NimbraPaymentMgr::Login(ILoginCallback callback) {
    if (platformPayMgr != nullptr) platformPayMgr->Login(std::move(callback));
}

void NimbraPaymentMgr::GetPriceTable(TextAction callback) {
    if (platformPayMgr != nullptr) platformPayMgr->GetPriceTable(std::move(callback));
}

void NimbraPaymentMgr::GetSubscriptionDetails(SubscriptionAction callback) {
    if (platformPayMgr != nullptr) platformPayMgr->GetSubscriptionDetails(std::move(callback));
}

// BuyProduct sends products of every kind this way. A direct call skips the environment check, the
// overlay and the one-at-a-time rule.
void NimbraPaymentMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    if (platformPayMgr != nullptr) platformPayMgr->BuyConsumable(options);
}

void NimbraPaymentMgr::RefreshRecipt() {
    if (platformPayMgr != nullptr) platformPayMgr->RefreshRecipt();
}

void NimbraPaymentMgr::EnablePaymentSandbox(bool actived) {
    if (platformPayMgr != nullptr) platformPayMgr->EnablePaymentSandbox(actived);
}

std::optional<RawPurchaseDetailInfo> NimbraPaymentMgr::FindRawPurchaseDetailInfoByCpOrderNo(
    const std::string& cpOrderNo) {
    if (platformPayMgr == nullptr) return std::nullopt;
    return platformPayMgr->FindRawPurchaseDetailInfoByCpOrderNo(cpOrderNo);
}

Products NimbraPaymentMgr::GetProductDictionary() const {
    return platformPayMgr != nullptr ? platformPayMgr->GetProductDictionary() : Products();
}

GameStorePurchaserOptions purchase_options(std::string product, bool consumable, PaymentDelegate success,
                                           PaymentDelegate failure) {
    GameStorePurchaserOptions options{std::move(product), nullptr, nullptr, std::move(failure)};
    (consumable ? options.consumableDelegate : options.nonconsumableDelegate) = std::move(success);
    return options;
}

// The registered product decides, not the request, so a bare request filled for the other kind
// yields an empty delegate.
PaymentDelegate success_delegate(const GameStorePurchaserOptions& options, const GameStoreProduct& product) {
    return product.Consumable ? options.consumableDelegate : options.nonconsumableDelegate;
}

}  // namespace publisher
