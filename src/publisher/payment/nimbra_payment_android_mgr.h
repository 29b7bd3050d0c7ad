#pragma once

#include "publisher/payment/platform_payment_mgr.h"
#include "publisher/trackers/nimbra_tracker_template.h"

namespace publisher {

/// The bridge to the publisher's Java payment library, whose answers come back as messages. Each kind of
/// request has one receiver, which the next request replaces; but a purchase keeps its own until it is
/// answered. The editor has no library: there a registered product is simply granted.
class NimbraPaymentAndroidMgr : public PlatformPaymentMgr<NimbraPaymentAndroidMgr> {
public:
    static constexpr const char* log_name = "NimbraPaymentAndroidMgr";

    NimbraPaymentAndroidMgr();

    void Init(Action onInitCallback) override;
    void Login(ILoginCallback callback) override;
    void SetEnvironment() override;
    void BuyConsumable(const GameStorePurchaserOptions& options) override;
    void RestorePurchases(RestoreAction action) override;
    void EnablePaymentSandbox(bool actived) override;
    void GetPriceTable(TextAction callback) override;
    void GetSubscriptionDetails(SubscriptionAction callback) override;
    std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(
        const std::string& cpOrderNo) override;

    static void SavePaymentState();
    static void ShowSystemAlert(const std::string& title, const std::string& desc);
    static std::string Internal_ReadFromAssets(const std::string& name);

private:
    /// Answers with why the order could not be placed.
    std::optional<std::string> place_order(const std::string& productId) const;
    void grant_without_library(const GameStorePurchaserOptions& options) const;
    void fail_purchase(const std::string& text);
    TrackedPurchase tracked(const std::string& orderId, const std::string& productId) const;

    void OnProcessPurchaseCallback(const std::string& text);
    void OnRequestPurchaseCallback(const std::string& text);
    void OnPriceGetCallback(const std::string& text);
    void OnRestoreCallback(const std::string& text);
    void OnSubscriptionDetailResponse(const std::string& text);

    bool _plugin_started = false;
    bool isPurchasing = false;
    /// Stays after a failure, because a payment that was reported as pending may still succeed.
    GameStorePurchaserOptions _purchase;
    std::string lastPaymentMethod;
    Action onInitAction;
    ILoginCallback _cachedLoginCallback;
    TextAction onPriceTableGet;
    RestoreAction restoreDelegate;
    SubscriptionAction subscriptionDelegate;
};

}  // namespace publisher
