/*
 * Writes subscription records to JSON, reads them back, and works out the purchase date and
 * renewal flag. One list of names and fields, each_field, serves the writer and both ways of
 * reading, so a field added there is written and read under the same name. FromJson checks each
 * member's type itself, while the from_json functions are the hooks that the JSON library calls
 * when it converts a whole response.
 */
#include "publisher/payment/subscription_records.h"

#include <utility>

#include "publisher/core/framework_utils.h"

namespace publisher {
namespace {

/// Calls `visit(name, field)` for each field that is part of the JSON.
template <class Detail, class Visit>
void each_field(Detail& detail, Visit visit) {
    visit("productId", detail.productId);
    visit("sku", detail.sku);
    visit("transactionId", detail.transactionId);
    visit("originalTransactionId", detail.originalTransactionId);
    visit("state", detail.state);
    visit("autoRenewing", detail.autoRenewing);
    visit("freeTrial", detail.freeTrial);
    visit("introductoryPricePeriod", detail.introductoryPricePeriod);
    visit("purchaseDateTicks", detail.purchaseDateTicks);
}

template <class Field>
bool fits(const nlohmann::ordered_json& value) {
    if constexpr (std::is_same_v<Field, std::string>) {
        return value.is_string();
    } else if constexpr (std::is_same_v<Field, bool>) {
        return value.is_boolean();
    } else {
        // Unsigned numbers go first because is_number_integer() is true for them too, and a value
        // above the int64_t range would wrap in the line below. A number too large for the field
        // is refused, not cut: 3000000000 does not fit the int `state`. A fraction such as 1.0 is
        // refused as well.
        if (value.is_number_unsigned()) return std::in_range<Field>(value.get<uint64_t>());
        return value.is_number_integer() && std::in_range<Field>(value.get<int64_t>());
    }
}

}  // namespace

SubscriptionDetail::Date SubscriptionDetail::GetPurchaseDate() {
    using namespace std::chrono;
    // Zero ticks leave the stored m_PurchaseDate as it is. Otherwise the date is worked out anew
    // on each call: 946684800000 is the first moment of 2000 and is kept, while 946684799999 gives
    // Date::min().
    if (purchaseDateTicks != 0) {
        const Date date{milliseconds(purchaseDateTicks)};
        m_PurchaseDate = date < sys_days(2000y / January / 1) ? Date::min() : date;
    }
    return m_PurchaseDate;
}

void SubscriptionDetail::UpdateState(int value) {
    state = value;
    // Any other state clears the flag, the grace period (3) included.
    autoRenewing = state == SubscriptionStates::SUBSCRIPTION_PURCHASED;
}

std::string SubscriptionDetail::ToJson() const {
    // The ordered type keeps the members in the order of each_field.
    nlohmann::ordered_json record;
    each_field(*this, [&](const char* name, const auto& field) { record[name] = field; });
    return FrameworkUtils::JsonSerialize(record);
}

bool SubscriptionDetail::FromJson(std::string_view json) {
    const auto record = MiniJson::JsonDecode(json);
    // Returns before any field is touched, so the record stays as it was.
    if (!record.is_object()) return false;
    each_field(*this, [&]<class Field>(const char* name, Field& field) {
        const auto member = record.find(name);
        // For example, {"sku": 5, "state": 13} changes only `state`, and the result is still true.
        if (member != record.end() && fits<Field>(*member)) member->get_to(field);
    });
    return true;
}

std::optional<SubscriptionDetail> SubscriptionResponseData::GetDetailByProductId(
    std::string_view productId) const {
    if (code != RESPONSE_OK) return std::nullopt;
    // Searches from the end, so of several entries for one product the one furthest back in
    // `result` is found. The caller gets a copy.
    const auto last =
        std::ranges::find(result.rbegin(), result.rend(), productId, &SubscriptionDetail::productId);
    if (last == result.rend()) return std::nullopt;
    return *last;
}

void from_json(const nlohmann::json& json, SubscriptionDetail& detail) {
    each_field(detail, [&](const char* name, auto& field) { read_member(json, name, field); });
}

void from_json(const nlohmann::json& json, SubscriptionResponseData& response) {
    read_member(json, "code", response.code);
    read_member(json, "result", response.result);
}

}  // namespace publisher
