/*
 * Passes each call on to the one payment manager, turning loose arguments into the records it
 * takes. `Init` belongs before `SetAllProductsInfo`, because the environment call that ends the
 * latter is where the Android manager runs the action given to `Init`.
 */
#pragma once

#include "publisher/payment/nimbra_payment_mgr.h"

namespace publisher {

/// The payment service for a caller that brings its own products.
class GameChannelFacade {
public:
    static void Init(Action onComplete) { service().Init(std::move(onComplete)); }
    static void SetAllProductsInfo(const std::vector<GameStoreProduct>& products) {
        for (const GameStoreProduct& product : products) service().AddProducts(product);
        // Comes after the loop, so that the products are all registered by the time the completion
        // action runs.
        service().SetEnvironment();
    }
    static void Login(TextAction onSuccess, TextAction onFail) {
        service().Login({std::move(onSuccess), std::move(onFail)});
    }
    static void RequestNetworkPrice(TextAction onDoneAction) {
        service().GetPriceTable(std::move(onDoneAction));
    }
    // The caller states whether the product is consumable; it is not looked up among the
    // registered ones.
    static void BuyItem(const std::string& productId, bool isConsumable, PaymentDelegate success,
                        PaymentDelegate failure) {
        service().BuyProduct(
            purchase_options(productId, isConsumable, std::move(success), std::move(failure)));
    }
    static void RestorePurchase(RestoreAction onDoneAction) {
        service().RestorePurchases(std::move(onDoneAction));
    }
    static std::string GetCurrencyTag(const std::string& code) {
        return NimbraPaymentMgr::GetCurrencyTag(code);
    }

private:
    static NimbraPaymentMgr& service() { return NimbraPaymentMgr::Instance(); }
};

}  // namespace publisher
