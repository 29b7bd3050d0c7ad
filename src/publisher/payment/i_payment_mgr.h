#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publisher/core/action.h"
#include "publisher/payment/purchase_records.h"
#include "publisher/payment/subscription_records.h"

namespace publisher {

using Products = std::map<std::string, GameStoreProduct>;
using TextAction = std::function<void(const std::string&)>;
/// Is given the ids of the products that the player owns.
using RestoreAction = std::function<void(const std::vector<std::string>&)>;
using SubscriptionAction = std::function<void(const std::optional<SubscriptionResponseData>&)>;

/// Who hears how a login to the payment service ended.
struct ILoginCallback {
    TextAction OnLoginComplete;
    TextAction OnLoginFailed;
};

/// Runs an action that may be empty.
template <class Signature, class... Arguments>
void run_if_set(const std::function<Signature>& action, Arguments&&... arguments) {
    if (action) action(std::forward<Arguments>(arguments)...);
}

/// The failure message of a purchase that is asked for before the last one has had its answer.
inline constexpr const char* purchase_under_way = "error: another purchase is in progress";

/// A platform's way of taking payments.
class IPaymentMgr {
public:
    virtual ~IPaymentMgr() = default;

    virtual void Init(Action onInitCallback) = 0;
    virtual void Login(ILoginCallback callback) = 0;
    virtual void AddProducts(const GameStoreProduct& product) = 0;
    virtual void SetEnvironment() = 0;
    virtual void BuyConsumable(const GameStorePurchaserOptions& options) = 0;
    virtual void RefreshRecipt() = 0;
    virtual void RestorePurchases(RestoreAction action) = 0;
    virtual void EnablePaymentSandbox(bool actived) = 0;
    virtual void GetPriceTable(TextAction callback) = 0;
    virtual void GetSubscriptionDetails(SubscriptionAction callback) = 0;
    virtual std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(
        const std::string& cpOrderNo) = 0;
    virtual const Products& GetProductDictionary() const = 0;
};

}  // namespace publisher
