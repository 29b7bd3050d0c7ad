#pragma once

#include <map>
#include <optional>
#include <string>

#include "publisher/trackers/nimbra_tracker_template.h"
#include "publisher/trackers/tracker_config.h"

namespace publisher {

/// The band of prices, in yuan, under which the analytics service counts a purchase.
std::string price_band(float price);

/// The tracker for the analytics service: one session, an anonymous account, ad events and orders. In the
/// editor it reports nothing.
class NimbraTrackerTD : public NimbraTrackerTemplate {
public:
    void Init() override;
    std::string GetChannelID() const override;
    void SetChargeRecordEnabled(bool value) override { enableChargeRecord = value; }
    void RecordUser() override;
    void OnRecordPurchaseRequest(const TrackedPurchase& purchase) override;
    void OnRecordPurchaseSuccess(const TrackedPurchase& purchase) override;
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseSuccessOnly(const TrackedPurchase& purchase) override;
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
    void OnRecordEvent(const std::string& EventName) override;

private:
    bool records_charges() const;

    bool enableChargeRecord = true;
    std::optional<QConfigFile> mConfig;  ///< From `Init` on.
    std::string userId = "0";
    std::map<std::string, std::string> orderCache;  ///< The orders not yet paid, as JSON, by their ids.
};

}  // namespace publisher
