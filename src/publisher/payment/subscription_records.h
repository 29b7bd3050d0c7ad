#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace publisher {

/// The payment library's numbers for how a subscription stands.
struct SubscriptionStates {
    static constexpr int SUBSCRIPTION_UNAVAILABLE = 0;
    static constexpr int SUBSCRIPTION_PURCHASED = 1;
    static constexpr int SUBSCRIPTION_CANCEL = 2;
    static constexpr int SUBSCRIPTION_IN_GRACE_PERIOD = 3;
    static constexpr int SUBSCRIPTION_EXPIRED = 13;
};

/// One subscription of the player's.
struct SubscriptionDetail {
    /// `Date::min()` when it is not known.
    using Date = std::chrono::sys_time<std::chrono::milliseconds>;

    explicit SubscriptionDetail(const std::string& product = "") : productId(product), sku(product) {}

    /// A date before the year 2000 counts as not known.
    Date GetPurchaseDate();
    Date GetSubscriptionExpireDate() const { return m_SubscriptionExpireDate; }
    Date GetSubscriptionCancelDate() const { return m_SubscriptionCancelDate; }
    const std::string& GetProductId() const { return productId; }
    bool IsAutoRenewing() const { return autoRenewing; }
    bool IsExpired() const { return state == SubscriptionStates::SUBSCRIPTION_EXPIRED; }

    void UpdateSku(std::string value) { sku = std::move(value); }
    /// Only a subscription that stands purchased renews itself.
    void UpdateState(int value);

    std::string ToJson() const;
    /// Takes the members that are of the right type, and leaves the other fields. False when the text is no
    /// JSON object.
    bool FromJson(std::string_view json);

    std::string productId;
    std::string sku;
    std::string transactionId;
    std::string originalTransactionId;
    int state = SubscriptionStates::SUBSCRIPTION_UNAVAILABLE;
    bool autoRenewing = false;
    bool freeTrial = false;
    bool introductoryPricePeriod = false;
    int64_t purchaseDateTicks = 0;  ///< Milliseconds since 1970.

    // Not part of the JSON.
    Date m_PurchaseDate = Date::min();
    Date m_SubscriptionExpireDate = Date::min();
    Date m_SubscriptionCancelDate = Date::min();
};

/// The payment library's answer about subscriptions.
struct SubscriptionResponseData {
    static constexpr int RESPONSE_OK = 0;

    /// The last one of that product, unless the answer is a failure.
    std::optional<SubscriptionDetail> GetDetailByProductId(std::string_view productId) const;

    int code = RESPONSE_OK;
    std::vector<SubscriptionDetail> result;
};

void from_json(const nlohmann::json& json, SubscriptionDetail& detail);
void from_json(const nlohmann::json& json, SubscriptionResponseData& response);

}  // namespace publisher
