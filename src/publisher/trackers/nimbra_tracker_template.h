#pragma once

#include <string>

namespace publisher {

enum class ADAnalyticsType { BANNER, INST, VIDEO };

/// What a tracker is told of a purchase.
struct TrackedPurchase {
    std::string orderId;
    std::string productId;
    float price = 0;
    std::string currencyType;
    std::string paymentMethod;
};

/// A tracker: something that reports to an analytics service. It overrides the reports that it has a use for.
class NimbraTrackerTemplate {
public:
    virtual ~NimbraTrackerTemplate() = default;

    virtual void Init() {}
    /// The store or channel through which this copy of the game came.
    virtual std::string GetChannelID() const { return "lomex8"; }
    virtual void SetChargeRecordEnabled(bool /*value*/) {}
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& /*serverName*/) {}
    virtual void OnRecordPurchaseRequest(const TrackedPurchase& /*purchase*/) {}
    virtual void OnRecordPurchaseSuccess(const TrackedPurchase& /*purchase*/) {}
    virtual void OnRecordPurchaseFail(const std::string& /*orderId*/, const std::string& /*productId*/) {}
    virtual void OnRecordPurchaseSuccessOnly(const TrackedPurchase& /*purchase*/) {}
    virtual void OnRecordAdEvent(ADAnalyticsType /*adType*/, bool /*isSuccess*/) {}
    virtual void OnRecordEvent(const std::string& /*EventName*/) {}
};

}  // namespace publisher
