#pragma once

#include <string_view>

#include "publisher/core/singleton.h"
#include "publisher/payment/i_payment_mgr.h"

namespace publisher {

/// The framework's payment service: it knows the products and their prices, keeps the player waiting during a
/// purchase, and leaves the rest to the platform's manager.
class NimbraPaymentMgr : public SingletonComponent<NimbraPaymentMgr> {
public:
    Products ProductDictionary;
    std::map<std::string, GProductPrice> PriceDict;  ///< As the payment library has given them.

    /// Only the first call counts. The action runs once the environment is set.
    void Init(Action onInitAction);
    void AddProducts(const GameStoreProduct& product);
    /// Purchases are refused until this has been called.
    void SetEnvironment();

    /// One at a time, behind the waiting overlay: a second one fails at once.
    void BuyProduct(GameStorePurchaserOptions options);
    void BuyProduct(const std::string& productID, PaymentDelegate success, PaymentDelegate failure);
    /// Without a network there is no answer.
    void RestorePurchases(RestoreAction action);
    void Wait(bool shown);

    GProductPrice GetLocalPrice(const std::string& productId) const;
    static std::string GetCurrencyTag(const std::string& code);

    // These go to the platform's manager, and before `Init` do nothing.
    void Login(ILoginCallback callback);
    void GetPriceTable(TextAction callback);
    void GetSubscriptionDetails(SubscriptionAction callback);
    void BuyConsumable(const GameStorePurchaserOptions& options);
    void RefreshRecipt();
    void EnablePaymentSandbox(bool actived);
    std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(const std::string& cpOrderNo);
    Products GetProductDictionary() const;

    /// For the platform's managers. The first product of an id stays.
    void register_product(const GameStoreProduct& product, std::string_view log_name);

private:
    bool require_environment(const PaymentDelegate& failure) const;
    void stop_waiting_on_answer(GameStorePurchaserOptions& options);

    IPaymentMgr* platformPayMgr = nullptr;  ///< Kept for the run, as this is.
    engine::Ref<engine::Object> m_modelWait;
    bool bIsEnvSet = false;
    int _purchases = 0;  ///< How many have been begun.
    bool _buying = false;
};

/// A request whose success action stands in the delegate of the product's kind.
GameStorePurchaserOptions purchase_options(std::string product, bool consumable, PaymentDelegate success,
                                           PaymentDelegate failure);
PaymentDelegate success_delegate(const GameStorePurchaserOptions& options, const GameStoreProduct& product);

}  // namespace publisher
