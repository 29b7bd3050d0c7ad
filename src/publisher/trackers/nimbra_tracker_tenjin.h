#pragma once

#include <string>

#include "publisher/payment/purchase_records.h"
#include "publisher/trackers/nimbra_tracker_template.h"

namespace publisher {

/// The tracker for the attribution service. This build does not register it.
class NimbraTrackerTenjin : public NimbraTrackerTemplate {
public:
    /// Connects now, and again whenever the player comes back.
    void Init() override;
    std::string GetChannelID() const override { return "googleplay"; }
    void OnRecordPurchaseSuccess(const TrackedPurchase& purchase) override;

    /// Reports the store's own record of a purchase, if it is of that product and from a store that the
    /// service can check with.
    void report_transaction(const RawPurchaseDetailInfo& raw, const std::string& productId) const;

private:
    std::string api_key;
};

}  // namespace publisher
