#pragma once

#include "publisher/payment/platform_payment_mgr.h"

namespace publisher {

/// A payment manager that needs no payment library: it answers at once, and sells through a dialog. The game
/// does not use it.
class NimbraPaymentPCStubMgr : public PlatformPaymentMgr<NimbraPaymentPCStubMgr> {
public:
    static constexpr const char* log_name = "NimbraPaymentPCStubMgr";

    NimbraPaymentPCStubMgr();

    void Init(Action onInitCallback) override;
    void Login(ILoginCallback callback) override { run_if_set(callback.OnLoginComplete, ""); }
    void SetEnvironment() override {}
    void BuyConsumable(const GameStorePurchaserOptions& options) override;
    void RestorePurchases(RestoreAction action) override;
    void EnablePaymentSandbox(bool actived) override;
    void GetPriceTable(TextAction callback) override { run_if_set(callback, "{}"); }
    void GetSubscriptionDetails(SubscriptionAction callback) override { run_if_set(callback, std::nullopt); }
    std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(
        const std::string& /*cpOrderNo*/) override {
        return std::nullopt;
    }

    static void ShowSystemAlert(const std::string& title, const std::string& desc);

private:
    bool _started = false;
};

}  // namespace publisher
