/*
 * Lets a whole list of trackers be used as if it were one. AddonBroadcast has the same interface
 * as the trackers it owns, and its overrides hand a member pointer and the arguments to each(),
 * which calls every addon in turn. Only GetChannelID differs, as it needs a single answer. Calls
 * are not stored, so a tracker registered after Init() has missed it.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "publisher/trackers/nimbra_tracker_template.h"

namespace publisher {

/// Passes every report on to each registered tracker, in the order of their registration.
class AddonBroadcast : public NimbraTrackerTemplate {
public:
    /// Does nothing when there is a tracker of exactly this type.
    template <std::derived_from<NimbraTrackerTemplate> T>
    void RegisterAddon() {
        // Compares the object's real type, so a tracker derived from T does not count as T, and
        // both can be registered.
        const auto same = [](const auto& addon) { return typeid(*addon) == typeid(T); };
        if (std::ranges::none_of(addons, same)) addons.push_back(std::make_unique<T>());
    }

    /// The first tracker's.
    std::string GetChannelID() const override {
        // The qualified name calls the base version directly; a plain call would come back to this
        // override without end.
        return addons.empty() ? Tracker::GetChannelID() : addons.front()->GetChannelID();
    }

    void Init() override { each(&Tracker::Init); }
    void SetChargeRecordEnabled(bool value) override { each(&Tracker::SetChargeRecordEnabled, value); }
    void RecordUser() override { each(&Tracker::RecordUser); }
    void RecordServer(const std::string& serverName) override { each(&Tracker::RecordServer, serverName); }
    void OnRecordPurchaseRequest(const TrackedPurchase& purchase) override {
        each(&Tracker::OnRecordPurchaseRequest, purchase);
    }
    void OnRecordPurchaseSuccess(const TrackedPurchase& purchase) override {
        each(&Tracker::OnRecordPurchaseSuccess, purchase);
    }
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override {
        each(&Tracker::OnRecordPurchaseFail, orderId, productId);
    }
    void OnRecordPurchaseSuccessOnly(const TrackedPurchase& purchase) override {
        each(&Tracker::OnRecordPurchaseSuccessOnly, purchase);
    }
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override {
        each(&Tracker::OnRecordAdEvent, adType, isSuccess);
    }
    void OnRecordEvent(const std::string& EventName) override { each(&Tracker::OnRecordEvent, EventName); }

private:
    using Tracker = NimbraTrackerTemplate;

    // A new report in the interface needs an override here that calls this, or it ends in the
    // empty base method and reaches no tracker.
    template <class Report, class... Arguments>
    void each(Report report, const Arguments&... arguments) {
        // The member pointer still dispatches virtually, so each addon's own override runs. The
        // arguments stay const, so one tracker cannot change what the next one gets.
        for (const auto& addon : addons) ((*addon).*report)(arguments...);
    }

    std::vector<std::unique_ptr<Tracker>> addons;
};

}  // namespace publisher
