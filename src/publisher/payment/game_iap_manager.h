#pragma once

#include "publisher/payment/i_payment_mgr.h"
#include "publisher/payment/iap_products_table.h"

namespace publisher {

/// The game's side of the payment service, by its product table. No screen buys anything.
class GameIAPManager {
public:
    /// Registers the products, once a run.
    static void Init();
    static bool IsInitialized();

    /// Brings the table's prices up to date. Until it is called they are the built-in ones.
    static void RequestNetworkPrice(Action onDoneAction);
    /// "￥6.00 CNY".
    static std::string GetPriceLabelByIndex(int no);
    static std::string GetCurrencyTag(const std::string& code);

    // `onSuccess` is given the product's id, and `onFail` the reason.
    static void BuyItem(E_ITEMIAPType kind, const TextAction& onSuccess, const TextAction& onFail);
    static void BuyItem(const std::string& productId, const TextAction& onSuccess, const TextAction& onFail);
    static void RestorePurchase(RestoreAction onDoneAction);
};

}  // namespace publisher
